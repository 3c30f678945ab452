/*
 * Keeps the live preview switch in the profile as 1 or 0; a missing entry reads as 1, so on.
 */
#include "browser/LivePreviewSetting.h"
#include "base/ProfileStore.h"

#include <QString>

namespace {
const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("LivePreview");
} // namespace

namespace LivePreviewSetting {

bool IsOn()
{
    return GetProfileInt(kSection, kKey, 1) != 0;
}

void SetOn(bool bOn)
{
    WriteProfileInt(kSection, kKey, bOn ? 1 : 0);
}

} // namespace LivePreviewSetting
