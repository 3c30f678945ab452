// The rows of the commands with the usual desktop meaning that several windows handle (the File and
// Edit commands of the editors, the browser and the project), and of the items that no window
// handles, which stay disabled.
#include "frame/CommandRows.h"

namespace {
// The rows, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(EditRedo), "&Redo\tCtrl+Y", "Redo the previously undone action\nRedo", nullptr, "Ctrl+Y ?UsualKeys; Ctrl+Shift+Z ?UsualKeys"},
    {TARNBECK_COMMAND(NoHandlerRecent)},
    {TARNBECK_COMMAND(NoHandlerToolButton), nullptr, nullptr, "star"},
    {TARNBECK_COMMAND(NoHandlerListButton), nullptr, nullptr, "star"},
    {TARNBECK_COMMAND(PasteSpecial), "Paste &Special"},
    {TARNBECK_COMMAND(NoHandlerEmptyItem)},
    {TARNBECK_COMMAND(FileNew), "&New\tCtrl+N", "Create a new document\nNew", "new document-new", "Ctrl+N"},
    {TARNBECK_COMMAND(FileOpen), "&Open...\tCtrl+O", "Open an existing document\nOpen", "open document-open", "Ctrl+O"},
    {TARNBECK_COMMAND(FileClose), nullptr, "Close the active document\nClose", nullptr, "Ctrl+W ?UsualKeys"},
    {TARNBECK_COMMAND(FileSave), "&Save\tCtrl+S", "Save the active document\nSave", "save document-save", "Ctrl+S"},
    {TARNBECK_COMMAND(FileSaveAs), "Save &As...", "Save the active document with a new name\nSave As"},
    {TARNBECK_COMMAND(FilePrint), "&Print...\tCtrl+P", "Print the active document\nPrint", "print document-print", "Ctrl+P"},
    {TARNBECK_COMMAND(FilePrintPreview), "Print Pre&view", "Display full pages\nPrint Preview"},
    {TARNBECK_COMMAND(FileMruFirst), nullptr, "Open this document"},
    {TARNBECK_COMMAND(EditClear), nullptr, "Erase the selection\nErase"},
    {TARNBECK_COMMAND(EditCopy), nullptr, "Copy the selection and put it on the Clipboard\nCopy", "copy edit-copy", "Ctrl+C; Ctrl+Ins"},
    {TARNBECK_COMMAND(EditCut), nullptr, "Cut the selection and put it on the Clipboard\nCut", "cut edit-cut", "Ctrl+X; Shift+Del"},
    {TARNBECK_COMMAND(EditFind), nullptr, "Find the specified text\nFind", "find edit-find", "Ctrl+F ?UsualKeys"},
    {TARNBECK_COMMAND(EditPaste), nullptr, "Insert Clipboard contents\nPaste", "paste edit-paste", "Ctrl+V; Shift+Ins"},
    {TARNBECK_COMMAND(EditRepeat), nullptr, "Repeat the last action\nRepeat", nullptr, "F3 ?UsualKeys"},
    {TARNBECK_COMMAND(EditReplace), nullptr, "Replace specific text with different text\nReplace", nullptr, "Ctrl+H ?UsualKeys"},
    {TARNBECK_COMMAND(EditUndo), nullptr, "Undo the last action\nUndo", "undo edit-undo", "Ctrl+Z; Alt+Backspace"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace
