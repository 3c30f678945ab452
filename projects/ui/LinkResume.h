#pragma once
// At start-up: a link update that a program ended in the middle of (a crash, a kill) is offered for
// finishing. The temporary files its interrupted saves left beside the pages go first. The "Update
// links" dialog names the move and lists the pages that still have their old links, and those
// changed since, which are left alone; Yes rewrites the pages left, No forgets the update, and
// "Ask Later" keeps it for the next start. Nothing is shown when every page was written.
namespace LinkResume {
void Run();
}
