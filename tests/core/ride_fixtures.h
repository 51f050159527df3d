// Vuz Ezer boards written as text: one string per row, top row first, "." an empty cell.
#pragma once

#include "game/ride/ride_rules.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace prismvale::ride::fixtures {

/* The board drawn by `rows`: the last string is row 0, the bottom row, and each string starts at
   column 0. Rows above those given and columns right of a string's end are empty. Empty cells
   carry code 0. */
inline Board boardOf(const std::vector<std::string>& rows)
{
    if (rows.size() > static_cast<std::size_t>(BoardRows))
        throw std::invalid_argument("more than 20 rows");
    Board board;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& text = rows[rows.size() - 1 - r];
        if (text.size() > static_cast<std::size_t>(BoardColumns))
            throw std::invalid_argument("more than 26 columns: " + text);
        for (std::size_t c = 0; c < text.size(); ++c) {
            if (text[c] == '.')
                continue;
            if (text[c] < '1' || text[c] > '9')
                throw std::invalid_argument("not a colour code: " + text);
            const std::size_t i = r * BoardColumns + c;
            board.present[i] = true;
            board.Ridecells[i] = static_cast<std::int16_t>(text[c] - '0');
        }
    }
    return board;
}

/* The rows of `board` from its highest row with a present cell down to row 0, each 26 characters,
   trailing empty cells cut off. Codes of empty cells do not show. */
inline std::vector<std::string> rowsOf(const Board& board)
{
    std::vector<std::string> rows;
    for (int r = BoardRows - 1; r >= 0; --r) {
        std::string text;
        for (int c = 0; c < BoardColumns; ++c) {
            const int i = r * BoardColumns + c;
            text += board.present[i] ? static_cast<char>('0' + board.Ridecells[i]) : '.';
        }
        text.erase(text.find_last_not_of('.') + 1);
        if (!text.empty() || !rows.empty())
            rows.push_back(text);
    }
    return rows;
}

/* Cell index of a column and a row (row 0 at the bottom). */
constexpr int cell(int column, int row)
{
    return row * BoardColumns + column;
}

}  // namespace prismvale::ride::fixtures
