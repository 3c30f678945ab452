/*
 * Builds the settings dialog in code, fills it from the stored settings and writes them back on
 * OK. Other code can add check boxes of its own through AddOption, before the dialog is created;
 * each one carries its settings key as its object name, and loading and storing go by that name.
 * The colouring choice is held in m_nColoringOn, which the radio buttons change and accept stores.
 * Cancel writes nothing.
 */
#include "editor/ui/SyntaxSettingsDlg.h"
#include "base/DecimalPrefix.h"
#include "base/ProfileStore.h"
#include "editor/ui/FileEncoding.h"
#include "editor/ui/TarnbeckView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The explanation under the radio buttons (string 61450 when coloring is on).
QString HelpText(bool bOn)
{
    return bOn ? QStringLiteral("Set the maximum size of a file that Tarnbeck should allow syntax coloring on. "
                                "Slower machines(100 mhz and lower) should stay below 10000 bites to prevent lock-up.")
               : QStringLiteral("No syntax coloring.");
}
} // namespace

CSyntaxSettingsDlg::CSyntaxSettingsDlg(QWidget *pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Settings"));
    setObjectName(QStringLiteral("CSyntaxSettingsDlg"));
    auto *pGroup = new QGroupBox(QStringLiteral("Syntax Coloring"), this);
    m_pOn = new QRadioButton(QStringLiteral("Syntax coloring On"), pGroup);
    m_pOn->setObjectName(QStringLiteral("1214"));
    m_pOff = new QRadioButton(QStringLiteral("Syntax coloring Off"), pGroup);
    m_pOff->setObjectName(QStringLiteral("1215"));
    m_pHelpText = new QLabel(pGroup);
    m_pHelpText->setObjectName(QStringLiteral("1213"));
    m_pHelpText->setWordWrap(true);
    m_pHelpText->setMinimumWidth(280);
    // The explanation keeps the room of its longer text, so the dialog has one size with coloring
    // On or Off and switching never cuts the text.
    m_pHelpText->setText(HelpText(true));
    // Polishing gives the label its final font before it is measured. The height is taken at the
    // minimum width of 280, where the text wraps into the most lines; a wider dialog needs no
    // more.
    m_pHelpText->ensurePolished();
    m_pHelpText->setMinimumHeight(m_pHelpText->heightForWidth(m_pHelpText->minimumWidth()));
    m_pHelpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *pSizeLabel = new QLabel(QStringLiteral("File size"), pGroup);
    m_pFileSize = new QComboBox(pGroup);
    m_pFileSize->setObjectName(QStringLiteral("1216"));
    m_pFileSize->setEditable(true);
    // The typed size is taken as typed: Enter neither completes "2" to "20000" nor adds an item.
    m_pFileSize->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer a typed "2" stays "2" and is not extended to a listed size.
    m_pFileSize->setCompleter(nullptr);
    m_pFileSize->addItems({QStringLiteral("5000"), QStringLiteral("7000"), QStringLiteral("10000"),
                           QStringLiteral("12000"), QStringLiteral("15000"), QStringLiteral("17000"),
                           QStringLiteral("20000"), QStringLiteral("25000")});
    pSizeLabel->setBuddy(m_pFileSize);

    auto *pGroupLayout = new QVBoxLayout(pGroup);
    pGroupLayout->addWidget(m_pOn);
    pGroupLayout->addWidget(m_pOff);
    pGroupLayout->addWidget(m_pHelpText);
    auto *pSizeRow = new QHBoxLayout;
    pSizeRow->addWidget(pSizeLabel);
    pSizeRow->addWidget(m_pFileSize, 1);
    pGroupLayout->addLayout(pSizeRow);
    m_pMarkup =
        new QCheckBox(QStringLiteral("Colour mark-up (tags, attributes, style and script blocks) in any case"), pGroup);
    m_pMarkup->setObjectName(QStringLiteral("markupColoring"));
    pGroupLayout->addWidget(m_pMarkup);
    m_pEncodings = new QCheckBox(QStringLiteral("Read and write each file in its own encoding (Latin-1, Windows-1252, "
                                                "UTF-16); files opened from now on"),
                                 this);
    m_pEncodings->setObjectName(QStringLiteral("fileEncodings"));
    // The boxes are made from the options registered so far; one added later appears in the next
    // dialog. as_const keeps the loop from detaching the shared list.
    for (const COption &option : std::as_const(Options())) {
        auto *pOption = new QCheckBox(option.m_strText, this);
        // The object name is more than a label here: OnInitDialog and accept use it as the key in
        // "Settings", so changing it changes where the option is stored.
        pOption->setObjectName(option.m_strKey);
        m_listOptions.append(pOption);
    }

    auto *pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    pButtons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    // accept is virtual, so OK reaches the override below, which stores the settings before
    // closing.
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *pEditing = new QGroupBox(QStringLiteral("Editing"), this);
    auto *pEditingLayout = new QVBoxLayout(pEditing);
    // The index is the aid's number, and loading and storing walk the same range, so m_apAids must
    // have room for AidCount boxes.
    for (int i = 0; i < EditingAids::AidCount; ++i) {
        const auto nAid = EditingAids::EAid(i);
        m_apAids[i] = new QCheckBox(EditingAids::DialogText(nAid), pEditing);
        m_apAids[i]->setObjectName(EditingAids::Key(nAid));
        pEditingLayout->addWidget(m_apAids[i]);
    }

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGroup);
    pLayout->addWidget(m_pEncodings);
    for (QCheckBox *pOption : std::as_const(m_listOptions))
        pLayout->addWidget(pOption);
    pLayout->addWidget(pEditing);
    pLayout->addWidget(pButtons);

    // clicked comes only from the user, not from setChecked, so OnInitDialog can set the buttons
    // without passing through here and sets m_nColoringOn itself.
    connect(m_pOn, &QRadioButton::clicked, this, [this]() {
        m_nColoringOn = 1;
        UpdateHelpText();
    });
    connect(m_pOff, &QRadioButton::clicked, this, [this]() {
        m_nColoringOn = 0;
        UpdateHelpText();
    });
    // Comes last, since it fills widgets that must all exist by now.
    OnInitDialog();
}

void CSyntaxSettingsDlg::OnInitDialog()
{
    const int nSize = GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), 0);
    const int nOn = GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), 0);
    (nOn ? m_pOn : m_pOff)->setChecked(true);
    // The size need not be in the list: a stored 6000 is shown as "6000", and a missing setting as
    // "0".
    m_pFileSize->setEditText(QString::number(nSize));
    m_pFileSize->setEnabled(nOn != 0);
    // The stored number is kept as it is: a 2 counts as on and is written back as 2 unless a radio
    // button is clicked.
    m_nColoringOn = nOn;
    m_pMarkup->setChecked(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), 0) == 1);
    m_pEncodings->setChecked(FileEncoding::IsOn());
    // Only exactly 1 ticks these boxes, unlike the colouring switch, where any non-zero value is
    // on.
    for (QCheckBox *pOption : std::as_const(m_listOptions))
        pOption->setChecked(GetProfileInt(QStringLiteral("Settings"), pOption->objectName(), 0) == 1);
    for (int i = 0; i < EditingAids::AidCount; ++i)
        m_apAids[i]->setChecked(EditingAids::IsOn(EditingAids::EAid(i)));
    UpdateHelpText();
}

QList<CSyntaxSettingsDlg::COption> &CSyntaxSettingsDlg::Options()
{
    // Created at the first call, so options can be registered from static initialisers in any
    // order.
    static QList<COption> list;
    return list;
}

void CSyntaxSettingsDlg::AddOption(const COption &option)
{
    // The key identifies an option: a second one with the same key is ignored and the first keeps
    // its text and its first-start flag.
    for (const COption &known : std::as_const(Options()))
        if (known.m_strKey == option.m_strKey)
            return;
    Options().append(option);
}

void CSyntaxSettingsDlg::SwitchOnFirstStartOptions()
{
    // Writes 1 over whatever is stored, so a call after the user has made a choice would undo it.
    // Options without the flag are not touched.
    for (const COption &option : std::as_const(Options()))
        if (option.m_bOnAtFirstStart)
            WriteProfileInt(QStringLiteral("Settings"), option.m_strKey, 1);
}

void CSyntaxSettingsDlg::UpdateHelpText()
{
    // The size means nothing with colouring off, so its box is greyed but keeps its text, and
    // accept still stores it.
    m_pFileSize->setEnabled(m_nColoringOn != 0);
    m_pHelpText->setText(HelpText(m_nColoringOn != 0));
}

void CSyntaxSettingsDlg::accept()
{
    // The number read from the text is what gets stored, so the next dialog shows that number and
    // not the text as typed.
    m_nFileSize = ParseDecimalPrefix(m_pFileSize->currentText());
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), m_nFileSize);
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), m_nColoringOn);
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), m_pMarkup->isChecked() ? 1 : 0);
    FileEncoding::SetOn(m_pEncodings->isChecked());
    for (QCheckBox *pOption : std::as_const(m_listOptions))
        WriteProfileInt(QStringLiteral("Settings"), pOption->objectName(), pOption->isChecked() ? 1 : 0);
    // All values are stored before the open pages are told, and the dialog closes last.
    for (int i = 0; i < EditingAids::AidCount; ++i)
        EditingAids::SetOn(EditingAids::EAid(i), m_apAids[i]->isChecked());
    // The open pages take up the choice at once.
    CTarnbeckView::ApplyMarkupSettingToAll();
    QDialog::accept();
}
