#pragma once
// The whole program inside a test, started anew for every test function: Begin() in init() makes a
// clean state (CCleanState), seeds the settings, records every prompt (CPromptRecorder) and, as the
// options say, starts the program; End() in cleanup() ends the program and fails the test if it left
// a window open.
#include "CleanState.h"
#include "PromptRecorder.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

class CDocument;
class CMainFrame;
class CMDIChildWnd;
class CTarnbeckApp;
class CTarnbeckView;

struct CProgramOptions
{
    // What Begin() makes: the started program, the application object without its start-up (for
    // tests that build windows themselves), or nothing (the test calls Start()).
    enum Begin { StartProgram, AppObjectOnly, Nothing };
    Begin m_nBegin = StartProgram;
    // Written before each start, so that no Settings dialog comes up.
    bool m_bFirstStartDone = true;
    // "SyntaxColoringOn" and "SyntaxFileSize" written before each start; -1 writes nothing.
    int m_nColoringOn = -1;
    int m_nColoringLimit = -1;
    bool m_bSplash = false;
    // An empty command line starts the program as File New does (its chooser is answered as every
    // other prompt); unless kept, a new, untouched page it made is closed again and the chooser
    // leaves no record, so that a test starts without windows and prompts.
    bool m_bKeepStartPage = false;
    // The answer to every prompt the test queued nothing for.
    CPromptRecorder::Answer m_fnDefaultAnswer = CPromptRecorder::AnswerOk;

    CProgramOptions &BeginWith(Begin nBegin);
    CProgramOptions &Coloring(int nOn, int nLimit);
    CProgramOptions &DefaultAnswer(const CPromptRecorder::Answer &fnAnswer);
};

class CProgramFixture
{
public:
    explicit CProgramFixture(const CProgramOptions &options = CProgramOptions());
    ~CProgramFixture();
    CProgramFixture(const CProgramFixture &) = delete;
    CProgramFixture &operator=(const CProgramFixture &) = delete;

    void Begin();
    void End();

    // This test function's options: changed, they count for the next Start() of this function only.
    CProgramOptions &Options();
    // A new application object and its start-up, as a new process runs it: the settings are read
    // again from the file. The main window, if any, is the active window afterwards.
    bool Start(const QStringList &listArgs = QStringList());
    // Closes every window without asking and ends the application object.
    void Stop();

    CTarnbeckApp *App() const;
    CMainFrame *Frame() const;
    CPromptRecorder &Prompts() const;
    QStringList Messages() const { return Prompts().Messages(); }

    QString Dir() const;
    QString Path(const QString &strName) const;
    QString WriteFile(const QString &strName, const QByteArray &data) const;
    static QByteArray ReadFile(const QString &strPath) { return CCleanState::ReadFile(strPath); }

    // Writes the file and opens it with the program's generic open.
    CDocument *Open(const QString &strName, const QByteArray &data);
    // The same; returns its window once it is the active one.
    CMDIChildWnd *OpenWindow(const QString &strName, const QByteArray &data);
    static CMDIChildWnd *FrameOf(CDocument *pDoc);
    // The view of a window as an HTML editor view (null for another kind).
    static CTarnbeckView *HtmlView(CMDIChildWnd *pChild);
    // File New as a user makes an empty page: "New" answered with OK (a page), New Page cancelled.
    // The new, untitled page, or null.
    CDocument *NewEmptyPage();
    // Closes every child window without asking and lets the deleted windows and documents go.
    void CloseAll();

private:
    struct CRun;
    CProgramOptions m_options;
    std::unique_ptr<CRun> m_pRun;
};
