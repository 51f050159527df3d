// Vuz Ezer: what a click on a cell would do, worked out on a copy of the board before the click.
#include "game/ride/ride_preview.h"

#include <algorithm>

namespace prismvale::ride {

MovePreview previewMove(const Board& board, int k, int colorCount)
{
    MovePreview preview;
    if (k < 0 || k >= CellCount || !board.present[static_cast<std::size_t>(k)])
        return preview;
    // The very search a click runs, on a copy, so the preview can never tell another story.
    Board after = board;
    preview.group = removeGroup(after, k);
    if (preview.group.count == 0)
        return preview;
    preview.points = colorCount * preview.group.scored;
    preview.clearsBoard = std::none_of(after.present.begin(), after.present.end(), [](bool p) { return p; });
    return preview;
}

std::string previewText(const MovePreview& preview)
{
    if (preview.group.count == 0)
        return {};
    // Appended rather than "+" + ...: g++ 12 at -O3 warns falsely about that form (-Wrestrict).
    std::string text = "+";
    text += std::to_string(preview.points);
    if (preview.clearsBoard)
        text += " \u00b7 clears the board +5000";
    return text;
}

}  // namespace prismvale::ride
