#include "editor/ui/FontToolBar.h"
#include "base/CommandIds.h"
#include "base/DecimalPrefix.h"
#include "frame/CommandRouter.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"
#include "base/ProfileStore.h"
#include "editor/ui/EditorView.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>

namespace {
const QString kStartup = QStringLiteral("Startup");
// A family made by several foundries is listed by the font database as "Name [Foundry]", once per
// foundry; the bar lists and matches the family by its plain name.
QString PlainFamilyName(QString strFamily)
{
    static const QRegularExpression s_reFoundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return strFamily.remove(s_reFoundry);
}

// A box that knows when its open list has just closed: a choice announced at that moment was picked
// from the list. The mark lasts until the event loop runs again.
class CFontBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    bool ListJustClosed() const { return m_bListJustClosed; }
    void hidePopup() override
    {
        m_bListJustClosed = true;
        QComboBox::hidePopup();
        QTimer::singleShot(0, this, [this]() { m_bListJustClosed = false; });
    }

private:
    bool m_bListJustClosed = false;
};

// The key that puts the focus into pBox, shown in its tooltip.
void AddFocusKey(QComboBox *pBox, const QString &strWhat, const QKeySequence &key, QWidget *pBar)
{
    auto *pShortcut = new QShortcut(key, pBar);
    pShortcut->setContext(Qt::WindowShortcut);
    QObject::connect(pShortcut, &QShortcut::activated, pBox, [pBox]() { pBox->setFocus(Qt::ShortcutFocusReason); });
    pBox->setToolTip(QStringLiteral("%1 (%2)").arg(strWhat, key.toString(QKeySequence::NativeText)));
}
} // namespace

CFontToolBar::CFontToolBar(int nBarId, QWidget *pParent) : QToolBar(pParent), m_nBarId(nBarId)
{
    setObjectName(QString::number(nBarId));
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QFontMetrics fm(font);
    const int w = fm.averageCharWidth();

    auto *pFaceBox = new CFontBox(this);
    m_wndFaceBox = pFaceBox;
    m_wndFaceBox->setObjectName(QString::number(IDC_FACEBOX));
    m_wndFaceBox->setEditable(false);
    m_wndFaceBox->setFixedWidth(36 * w);
    m_wndFaceBox->setMaxVisibleItems(16);
    m_wndFaceBox->setFont(font);
    addWidget(m_wndFaceBox);
    auto *pGap = new QWidget(this);
    pGap->setFixedWidth(12);
    addWidget(pGap);

    auto *pSizeBox = new CFontBox(this);
    m_wndSizeBox = pSizeBox;
    m_wndSizeBox->setObjectName(QString::number(IDC_SIZEBOX));
    m_wndSizeBox->setEditable(true);
    m_wndSizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_wndSizeBox->setCompleter(nullptr);
    m_wndSizeBox->lineEdit()->setMaxLength(4);
    m_wndSizeBox->setFixedWidth(10 * w + fm.height());
    m_wndSizeBox->setMaxVisibleItems(16);
    m_wndSizeBox->setFont(font);
    addWidget(m_wndSizeBox);
    addSeparator();

    auto *pToggle = new QAction(QIcon::fromTheme(QStringLiteral("preferences-desktop-font")),
                                QStringLiteral("Fonts toolbar"), this);
    pToggle->setToolTip(QStringLiteral("Show / Hide Fonts toolbar"));
    CCommandRouter::Instance().Bind(pToggle, Cmd::FontBarToggle);
    addAction(pToggle);

    FillBoxes();
    AddFocusKey(m_wndFaceBox, QStringLiteral("Font"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), this);
    AddFocusKey(m_wndSizeBox, QStringLiteral("Font size"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this);
    // A choice picked from the open list (click or Enter) hands the focus back as Enter in the box
    // does, so that the next key goes to the editor instead of choosing another font.
    const auto fnOnChoice = [this](CFontBox *pBox, void (CFontToolBar::*pApply)()) {
        connect(pBox, &QComboBox::activated, this, [this, pBox, pApply]() {
            (this->*pApply)();
            if (pBox->ListJustClosed())
                SendNotify(FontBarReturn, nullptr);
        });
    };
    fnOnChoice(pFaceBox, &CFontToolBar::ApplyFace);
    fnOnChoice(pSizeBox, &CFontToolBar::ApplySize);
    for (QObject *pObject : {static_cast<QObject *>(m_wndFaceBox), static_cast<QObject *>(m_wndSizeBox),
                             static_cast<QObject *>(m_wndSizeBox->lineEdit())})
        pObject->installEventFilter(this);
}

CFontToolBar::~CFontToolBar()
{
    // The boxes are deleted with the bar's children, after this part of the bar is gone; a box that
    // commits its text as it loses the focus then must not reach the bar.
    for (QComboBox *pBox : {m_wndFaceBox, m_wndSizeBox}) {
        disconnect(pBox, nullptr, this, nullptr);
        pBox->removeEventFilter(this);
    }
    m_wndSizeBox->lineEdit()->removeEventFilter(this);
}

void CFontToolBar::FillBoxes()
{
    QStringList listFamilies;
    for (const QString &strFamily : QFontDatabase::families())
        listFamilies.append(PlainFamilyName(strFamily));
    listFamilies.removeDuplicates();
    std::sort(listFamilies.begin(), listFamilies.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    m_wndFaceBox->addItems(listFamilies);
    m_wndSizeBox->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                            QStringLiteral("12"), QStringLiteral("14")});

    // The first face that begins with the stored name, without regard to case; none when not installed.
    QString strFace =
        PlainFamilyName(GetProfileString(kStartup, QStringLiteral("FontFace"), QStringLiteral("Courier New")));
    if (strFace.isEmpty())
        strFace = QStringLiteral("Courier New");
    int nFace = -1;
    for (int i = 0; i < m_wndFaceBox->count() && nFace < 0; ++i)
        if (m_wndFaceBox->itemText(i).startsWith(strFace, Qt::CaseInsensitive))
            nFace = i;
    m_wndFaceBox->setCurrentIndex(nFace);

    // The stored size is read with an upper bound of 280 twips.
    const int nTwips = qMin(GetProfileInt(kStartup, QStringLiteral("FontSize"), 200), 280);
    m_wndSizeBox->setCurrentIndex(-1);
    m_wndSizeBox->setEditText(QString::number(nTwips / 20));
}

void CFontToolBar::ApplyFace()
{
    const QString strFace = m_wndFaceBox->currentText();
    if (strFace.isEmpty())
        return;
    WriteProfileString(kStartup, QStringLiteral("FontFace"), strFace);
    CCharFormat cf;
    cf.m_dwMask = CCharFormat::CFM_FACE;
    cf.m_strFaceName = strFace;
    SendNotify(FontBarApplyFormat, &cf);
}

void CFontToolBar::ApplySize()
{
    // The edit field shows the chosen entry, or what was typed (at most 4 characters).
    const int nTwips = ParseDecimalPrefix(m_wndSizeBox->currentText().left(4)) * 20;
    if (nTwips <= 0)
        return;
    WriteProfileInt(kStartup, QStringLiteral("FontSize"), nTwips);
    CCharFormat cf;
    cf.m_dwMask = CCharFormat::CFM_SIZE;
    cf.m_yHeight = nTwips;
    SendNotify(FontBarApplyFormat, &cf);
}

void CFontToolBar::SendNotify(int nCode, CCharFormat *pFormat)
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    CMDIChildWnd *pChild = pMain ? pMain->MDIGetActive() : nullptr;
    auto *pView = pChild ? dynamic_cast<CEditorView *>(pChild->GetActiveView()) : nullptr;
    if (!pView)
        return;
    CCharFormat cf;
    pView->OnFontBarNotify(nCode, pFormat ? *pFormat : cf);
}

bool CFontToolBar::IsInside(QObject *pObject, QWidget *pBox) const
{
    for (QObject *p = pObject; p; p = p->parent())
        if (p == pBox)
            return true;
    return false;
}

bool CFontToolBar::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
        return QToolBar::eventFilter(pWatched, pEvent);
    const int nKey = static_cast<QKeyEvent *>(pEvent)->key();
    if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
        if (IsInside(pWatched, m_wndFaceBox))
            ApplyFace();
        else if (IsInside(pWatched, m_wndSizeBox))
            ApplySize();
        SendNotify(FontBarReturn, nullptr);
        return true;
    }
    if (nKey == Qt::Key_Escape) {
        SendNotify(FontBarReturn, nullptr);
        return true;
    }
    return QToolBar::eventFilter(pWatched, pEvent);
}
