#pragma once
// Memory bitmaps: off-screen pictures in a table of 50 slots. A handle is
// the slot number 1..50; -1 means none.

namespace kit {

inline constexpr int kBitmapSlots = 50;

// A new bitmap of width x height pixels, white. It does not free the bitmap
// whose handle the variable held. When no bitmap can be made the handle is
// -1 and KitErrorInfo reports 1020.
void WBitmapCreate(int& handle, int width, int height);
// Frees the slot; an unknown handle is ignored.
void WBitmapDestroy(int handle);
// Copies the bitmap into the current graphics area at its top-left corner,
// without stretching (mode 2; the third argument is kept for the callers).
void WBitmapPut(int handle, int mode = 2, int stretch = 0);
// Slot k: code 1 width, 2 height in pixels; 0 for a free slot.
int KitBitmapInfo(int handle, int code);

}  // namespace kit
