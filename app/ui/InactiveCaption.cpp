/*
 * Makes a child window's title bar paint as inactive by means of a dynamic property on the window,
 * which a proxy style set on that window reads at each paint. Draw installs the style once and
 * sets the property; Clear only resets the property, so the style stays for the next Draw.
 */
#include "app/ui/InactiveCaption.h"

#include <QMdiSubWindow>
#include <QProxyStyle>
#include <QStyleOptionTitleBar>

namespace {
const char *const kProperty = "tarnbeckCaptionInactive";

// The application's style, except that a marked window's title bar is drawn without the active state.
class CInactiveCaptionStyle : public QProxyStyle
{
public:
    void drawComplexControl(ComplexControl nControl, const QStyleOptionComplex *pOption, QPainter *pPainter,
                            const QWidget *pWidget) const override
    {
        const auto *pTitle = qstyleoption_cast<const QStyleOptionTitleBar *>(pOption);
        if (nControl == CC_TitleBar && pTitle && pWidget && pWidget->property(kProperty).toBool()) {
            // The option comes in const, so a copy is changed. The active state is held in two
            // flag fields and in the palette's colour group, and all three are switched.
            QStyleOptionTitleBar option = *pTitle;
            option.state &= ~State_Active;
            option.titleBarState &= ~int(State_Active);
            option.palette.setCurrentColorGroup(QPalette::Inactive);
            QProxyStyle::drawComplexControl(nControl, &option, pPainter, pWidget);
            return;
        }
        QProxyStyle::drawComplexControl(nControl, pOption, pPainter, pWidget);
    }
};
} // namespace

namespace InactiveCaption {

void Draw(QMdiSubWindow *pWindow)
{
    if (!pWindow->findChild<CInactiveCaptionStyle *>(QString(), Qt::FindDirectChildrenOnly)) {
        auto *pStyle = new CInactiveCaptionStyle;
        // QWidget::setStyle does not take ownership; as a child, the style is freed with the
        // window and is found by the search above.
        pStyle->setParent(pWindow);
        pWindow->setStyle(pStyle);
    }
    pWindow->setProperty(kProperty, true);
    pWindow->update();
}

void Clear(QMdiSubWindow *pWindow)
{
    if (pWindow && pWindow->property(kProperty).toBool()) {
        pWindow->setProperty(kProperty, false);
        pWindow->update();
    }
}

bool IsDrawnInactive(const QMdiSubWindow *pWindow)
{
    return pWindow && pWindow->property(kProperty).toBool();
}

} // namespace InactiveCaption
