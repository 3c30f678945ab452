#pragma once
// The setting "Settings" / "LivePreview" (default on): whether the browser window shows the unsaved
// text of the page's editor as the user types, for every browser window.
namespace LivePreviewSetting {
bool IsOn();
void SetOn(bool bOn);
} // namespace LivePreviewSetting
