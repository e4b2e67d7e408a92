/*
 * Forwards each request for a scene to a function pointer in one process-wide table, which install
 * replaces as a whole. Before the first install, every opener is null and every request gives
 * null.
 */
#include "shell/ShellOpeners.h"

namespace {

ShellOpeners::Table& table()
{
    // Built on first use, so install does not depend on the order of static initialisation.
    static ShellOpeners::Table installed;
    return installed;
}

}  // namespace

void ShellOpeners::install(const Table& openers)
{
    table() = openers;
}

platform::Scene* ShellOpeners::moduleEntry(int entry)
{
    return table().moduleEntry ? table().moduleEntry(entry) : nullptr;
}

platform::Scene* ShellOpeners::personalPage()
{
    return table().personalPage ? table().personalPage() : nullptr;
}

platform::Scene* ShellOpeners::complaintPage()
{
    return table().complaintPage ? table().complaintPage() : nullptr;
}

platform::Scene* ShellOpeners::launchGame(int game)
{
    return table().launchGame ? table().launchGame(game) : nullptr;
}
