#pragma once

// Registers the display's gift button and daily-box prompt (UIGiftButton, UIGameGift).
void RegisterGiftTypes();
