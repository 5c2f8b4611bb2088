#pragma once

/// Registers the purchase classes, so that content can name them.
void RegisterPurchaseTypes();
