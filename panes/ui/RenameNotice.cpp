/*
 * Gives every caller the same notifier, created on the first call.
 */
#include "panes/ui/RenameNotice.h"

CRenameNotice &CRenameNotice::Instance()
{
    static CRenameNotice notice;
    return notice;
}
