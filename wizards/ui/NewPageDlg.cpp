/*
 * Lets the user name a new page, choose its folder and prepare its starting text in a small
 * Scintilla editor. The caller sets m_strStartDir after construction and before running the
 * dialog, because the template dialogs start from it. Loading a template replaces the editor's
 * text and records its encoding, which a later template save uses and the caller reads after OK.
 * On OK, accept works out the target path and copies the editor's bytes into the result members;
 * the page file itself is not written here.
 */
#include "wizards/ui/NewPageDlg.h"

#include "frame/Prompt.h"
#include "editor/ui/FileEncoding.h"
#include "frame/WinApp.h"
#include "wizards/core/NewPageTarget.h"
#include "wizards/core/TemplateFile.h"
#include "wizards/ui/WizardControls.h"
#include "wizards/ui/WizardHelp.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

namespace {
// A file name chosen in a file dialog that still holds a wildcard names no file.
bool IsUsableFileName(const QString &strPath)
{
    // The empty test also covers a cancelled file dialog, so both callers simply return without a
    // message.
    return !strPath.isEmpty() && !strPath.contains(QLatin1Char('*')) && !strPath.contains(QLatin1Char('?'));
}

QToolButton *NewTemplateButton(const QString &strText, int nId)
{
    QToolButton *pButton = SetControlId(NewFolderButton(), nId);
    pButton->setText(strText);
    pButton->setToolTip(strText);
    pButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return pButton;
}
} // namespace

CNewPageDlg::CNewPageDlg(const QString &strBaseDir, QWidget *pParent)
    : QDialog(pParent), m_strBaseDir(strBaseDir), m_pTitle(SetControlId(new QLineEdit, 1100)),
      m_pPath(SetControlId(new QLineEdit, 1098)),
      m_pPrologue(SetControlId(NewWizardCombo(TemplateFile::PrologueItems()), 1085)),
      m_pText(SetControlId(new QsciScintilla, 1095))
{
    setWindowTitle(QStringLiteral("New Page"));
    m_pPath->setText(NewPagePathField(m_strBaseDir));
    // Text in the control is held as UTF-8, so TemplateText returns UTF-8 bytes and
    // LoadTemplateFile must append the same.
    m_pText->SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    m_pText->setUtf8(true);
    m_pText->setWrapMode(QsciScintilla::WrapNone);
    // Width 0 hides margin 1, which QScintilla shows by default.
    m_pText->setMarginWidth(1, 0);
    m_pText->setMinimumSize(480, 220);

    QToolButton *pChooseDir = SetControlId(NewFolderButton(), 1099);
    connect(pChooseDir, &QToolButton::clicked, this, &CNewPageDlg::OnChooseDirectory);
    auto *pNameGroup = new QGroupBox(QStringLiteral("New page's title and directory path "));
    auto *pGrid = new QGridLayout(pNameGroup);
    AddFieldRow(pGrid, 0, QStringLiteral("Title"), m_pTitle);
    AddFieldRow(pGrid, 1, QStringLiteral("Path"), m_pPath, pChooseDir);
    AddFieldRow(pGrid, 2, QStringLiteral("prologue identifiers "), m_pPrologue);

    QToolButton *pGet = NewTemplateButton(QStringLiteral("Get template file"), 1096);
    connect(pGet, &QToolButton::clicked, this, &CNewPageDlg::LoadTemplateFile);
    QToolButton *pSave = NewTemplateButton(QStringLiteral("Save template file"), 1097);
    connect(pSave, &QToolButton::clicked, this, &CNewPageDlg::SaveTemplateFile);
    auto *pTextGroup = new QGroupBox(QStringLiteral("New page's template text"));
    auto *pTextLayout = new QVBoxLayout(pTextGroup);
    auto *pButtons = new QHBoxLayout;
    pButtons->addWidget(pGet);
    pButtons->addWidget(pSave);
    pButtons->addStretch();
    pTextLayout->addLayout(pButtons);
    pTextLayout->addWidget(m_pText);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pNameGroup);
    pLayout->addWidget(pTextGroup, 1);
    pLayout->addWidget(NewOkCancel(this));

    CWizardHelp::Install(this, {1085, 1095, 1098, 1100});
}

QByteArray CNewPageDlg::TemplateText() const
{
    const long nLength = m_pText->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const char *p = reinterpret_cast<const char *>(m_pText->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    // The pointer leads into Scintilla's own buffer and holds only until the next change there, so
    // the bytes are copied. Passing the length keeps any zero byte inside the text from cutting it
    // short.
    return QByteArray(p, nLength);
}

QString CNewPageDlg::TemplatesFolder() const
{
    // Built on each call, since m_strStartDir is still empty while the constructor runs.
    return m_strStartDir + QLatin1String("/Templates");
}

void CNewPageDlg::OnChooseDirectory()
{
    QString strDir;
    // A missing application object is handled like a cancelled choice: the message appears and the
    // path field keeps its text.
    if (!CWinApp::Get() || !CWinApp::Get()->ChooseDirectory(this, m_strBaseDir, &strDir)) {
        CPrompt::MessageBox(QStringLiteral("Browse directories canceled"), QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    // Makes the field end in a slash without doubling one: "/home/web" becomes "/home/web/", while
    // the root "/" stays as it is.
    if (!strDir.endsWith(QLatin1Char('/')))
        strDir += QLatin1Char('/');
    m_pPath->setText(strDir);
}

void CNewPageDlg::LoadTemplateFile()
{
    const QString strPath =
        CPrompt::GetOpenFileName(QStringLiteral("Open"), TemplatesFolder(),
                                 QStringLiteral("template Files (*.tpt) |*.tpt;*.TPT|all Files (*.*) |*.*|"));
    if (!IsUsableFileName(strPath))
        return;
    // Recorded before the read is tried, so the next template save starts in this folder even when
    // the read fails.
    m_strTemplatePath = strPath;
    m_strPrologue = m_pPrologue->currentText();
    QByteArray text;
    // A local value, copied to m_nTemplateEncoding only after a successful read. A failed load
    // thus leaves the old text paired with its old encoding.
    ETextEncoding nEncoding = ETextEncoding::Utf8;
    switch (TemplateFile::Load(strPath, m_strPrologue.toUtf8(), &text, FileEncoding::Of, &nEncoding)) {
    case TemplateFile::Read:
        m_nTemplateEncoding = nEncoding;
        // Appending alone would add the template after the present text, so the control is emptied
        // first. The append takes an explicit length and needs no closing zero byte.
        m_pText->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
        m_pText->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, (unsigned long)text.size(), text.constData());
        break;
    case TemplateFile::NotFound:
        CPrompt::MessageBox(QStringLiteral("File not found\n"), QMessageBox::Ok, QMessageBox::Warning);
        break;
    // The editor's text and its encoding stay as they were, and no message is shown from here.
    case TemplateFile::Unreadable: break;
    }
}

void CNewPageDlg::SaveTemplateFile()
{
    const QByteArray text = TemplateText();
    // Starts beside the template chosen last, for example in "/t/forms" after "/t/forms/a.tpt",
    // and otherwise in the Templates folder. Saving does not change m_strTemplatePath, so a save
    // elsewhere does not move this starting point.
    const QString strStart =
        m_strTemplatePath.isEmpty() ? TemplatesFolder() : QFileInfo(m_strTemplatePath).absolutePath();
    // The save dialog asks before it takes the name of a template that exists; once chosen, the
    // file is replaced.
    const QString strPath = CPrompt::GetSaveFileName(
        QStringLiteral("Save As"), strStart, QStringLiteral(".tpt Files (*.tpt) |*.tpt;*.TPT|all Files (*.*) |*.*|"));
    if (!IsUsableFileName(strPath))
        return;
    // SaveMessage turns the outcome into text for the user; an empty text means there is nothing
    // to report.
    const QString strMessage = TemplateFile::SaveMessage(TemplateFile::Save(strPath, text, m_nTemplateEncoding));
    if (!strMessage.isEmpty())
        CPrompt::MessageBox(strMessage, QMessageBox::Ok, QMessageBox::Warning);
}

void CNewPageDlg::accept()
{
    // The home and current directories are passed in beside the two fields, so NewPageTarget has
    // all it needs to work out a full path.
    const CNewPageTarget target =
        NewPageTarget(m_pPath->text(), m_pTitle->text(), QDir::homePath(), QDir::currentPath());
    // Checked before any result member is written: without a name the dialog stays open and the
    // results keep their former values.
    if (target.m_bNeedsTitle) {
        CPrompt::MessageBox(QStringLiteral("You must give this new file a title."), QMessageBox::Ok,
                            QMessageBox::Information);
        return;
    }
    m_baPageText = TemplateText();
    m_strTitle = target.m_strTitle;
    m_strFullPath = target.m_strFullPath;
    QDialog::accept();
}
