#pragma once

/// Registers the ad layer's classes with reflection and the component registry. Called by RegisterGameTypes;
/// repeated calls do nothing.
void RegisterAdsTypes();
