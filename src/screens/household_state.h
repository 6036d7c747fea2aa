// The household as the screens hold it, and back: what a household file saves and opens.
//
// Saving takes the texts of every box the user can type into on Steps 1 to 5 and each
// calculation's inputs. Opening rebuilds the five screens from those: the boxes are written once,
// as the user would (their cascades run), and each panel calculates again with its own routine
// from the stored inputs, without the checks its calculate button makes on the boxes: a box
// changed after the calculation (emptied, say) must not stop the schedule it had from coming back.
#pragma once

#include "core/app.h"
#include "household/household.h"

#include <string>

namespace screens {

// The windows, boxes and panels a household file may name, taken from the screens themselves.
household::HouseholdSchema householdSchema(core::App& app);

// What the screens hold now. Windows never created hold nothing.
household::Household collectHousehold(core::App& app, const household::HouseholdSchema& schema);

// Replaces the figures of Steps 1 to 5 by the household's; their windows end up hidden. The
// replayed typing shows no message. Returns what could not be restored (a calculation that does
// not come back), in Catalan, or empty when the household came back whole.
std::string restoreHousehold(core::App& app, const household::Household& household);

// What restoreHousehold would return, found by restoring into a scratch program of its own: the
// screens of app are not touched.
std::string householdRestoreProblem(const household::Household& household);

} // namespace screens
