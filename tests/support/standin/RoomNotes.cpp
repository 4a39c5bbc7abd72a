/*
 * Joins the notes of all nine series into one list on the first lookup and searches that list by
 * room name from then on.
 */
#include "support/standin/RoomNotes.h"

#include <algorithm>

namespace vaultlark::standin {
namespace {

std::vector<RoomNotes> gatherNotes() {
    std::vector<RoomNotes> all;
    for (const auto series : {series1Notes, series2Notes, series3Notes, series4Notes, series5Notes,
                              series6Notes, series7Notes, series8Notes, series9Notes}) {
        std::ranges::move(series(), std::back_inserter(all));
    }
    return all;
}

}  // namespace

const RoomNotes& notesOn(std::string_view room) {
    static const std::vector<RoomNotes> all = gatherNotes();
    static const RoomNotes none;
    // If a room is listed twice, the first entry counts.
    const auto notes = std::ranges::find(all, room, &RoomNotes::room);
    return notes == all.end() ? none : *notes;
}

}  // namespace vaultlark::standin
