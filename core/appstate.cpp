/*
 * Keeps the one AppState of the process, counts saves of the working set's recipe ground, and
 * hands out the open databases, each throwing AppError when its database is not open.
 */
#include "appstate.h"

namespace {
AppState& instance()
{
    static AppState state;
    return state;
}
} // namespace

AppState& appState()
{
    return instance();
}

void ReceptGrondOpgeslagen(ReceptGrond grond)
{
    ReceptGrondStand& stand = instance().GrondStand;
    // An advice-ground save also counts as a recipe save, so a step that compares only the recept
    // count still sees its recipe out of date.
    if (grond == ReceptGrond::Advies)
        ++stand.advies;
    ++stand.recept;
}

namespace {
Database& opened(const std::unique_ptr<Database>& db, const char* which)
{
    if (!db)
        throw AppError(JetError::ObjectNotSet, "Zelvora", QString("The %1 database is not open.").arg(which));
    return *db;
}
} // namespace

Database& growerDb()
{
    return opened(instance().dbT, "grower");
}

Database& referenceDb()
{
    return opened(instance().dbH, "reference");
}

Database& languageDb()
{
    return opened(instance().dbTaal, "language");
}

void resetAppState()
{
    AppState& s = instance();
    // The language recordset is closed before the state holding its database is replaced.
    s.rsTaal.close();
    s = AppState();
}
