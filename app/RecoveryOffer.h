#pragma once
// After start-up: the copies of unsaved documents left by a program that did not close normally are
// offered in "Recover Unsaved Work". Restored documents open in the editor of their kind, modified,
// with the path they belong to; discarded copies are deleted; the others stay for the next start.
namespace RecoveryOffer {
void Run();
}
