/*
 * Builds the table of betting spots once and hands out the same instance afterwards. A spot's
 * index is its position on the wire, so the order in which the constructor appends the groups is
 * part of the protocol: moving a line would put stakes on other pockets. The number of pockets in
 * a spot matters as well, because the table server derives the payout from it.
 */
#include "sim/roulette/Board.hpp"

#include <algorithm>

namespace sim::roulette {

namespace {

constexpr std::int32_t ROWS = 12;
constexpr std::int32_t COLUMNS = 3;

// Row and column count from 0: row 4, column 1 is 3 x 4 + 1 + 1 = 14, and the last cell, row 11,
// column 2, is 36.
constexpr std::int32_t at(std::int32_t row, std::int32_t column) {
    return COLUMNS * row + column + 1;
}

}  // namespace

// The zero is not in the list and so gives false, which does not make it black; the constructor
// asks only about 1 to 36.
bool Board::isRed(std::int32_t pocket) noexcept {
    constexpr std::array<std::int32_t, 18> red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return std::find(red.begin(), red.end(), pocket) != red.end();
}

const Board& Board::standard() {
    // Built on the first call; C++ guarantees that concurrent first calls construct it only once.
    static const Board board;
    return board;
}

Board::Board() {
    // Counts from 1, so the zero belongs to no even-money, dozen or column spot and all of those
    // lose on it.
    auto numbers = [](auto keep) {
        Pockets pockets;
        for (std::int32_t n = 1; n <= ROWS * COLUMNS; ++n) {
            if (keep(n)) {
                pockets.push_back(n);
            }
        }
        return pockets;
    };
    // Even money: low, high, even, black, red, odd.
    spots_.push_back(numbers([](std::int32_t n) { return n <= 18; }));
    spots_.push_back(numbers([](std::int32_t n) { return n > 18; }));
    spots_.push_back(numbers([](std::int32_t n) { return n % 2 == 0; }));
    spots_.push_back(numbers([](std::int32_t n) { return !isRed(n); }));
    spots_.push_back(numbers([](std::int32_t n) { return isRed(n); }));
    spots_.push_back(numbers([](std::int32_t n) { return n % 2 == 1; }));
    // Dozens by rows, then columns.
    for (std::int32_t dozen = 0; dozen < 3; ++dozen) {
        // The subtraction keeps 12 in the first dozen: 11 / 12 is 0, while 13 gives 12 / 12 = 1.
        spots_.push_back(numbers([=](std::int32_t n) { return (n - 1) / 12 == dozen; }));
    }
    for (std::int32_t column = 0; column < COLUMNS; ++column) {
        spots_.push_back(numbers([=](std::int32_t n) { return (n - 1) % COLUMNS == column; }));
    }
    // Straight up, the zero first.
    for (std::int32_t n = 0; n <= ROWS * COLUMNS; ++n) {
        // The braces make a list holding the one number n, not a vector of n zeros. These are
        // positions 12 to 48, so number n lies at 12 + n.
        spots_.push_back({n});
    }
    // Splits: the zero with each of the first row, each number with the one below it, then the two
    // pairs side by side within each row.
    for (std::int32_t column = 0; column < COLUMNS; ++column) {
        spots_.push_back({0, at(0, column)});
    }
    // Stops at 33 with 36, giving 33 pairs; with 3 on the zero and 24 within rows, the splits make
    // 60.
    for (std::int32_t n = 1; n + COLUMNS <= ROWS * COLUMNS; ++n) {
        spots_.push_back({n, n + COLUMNS});
    }
    for (std::int32_t row = 0; row < ROWS; ++row) {
        for (std::int32_t column = 0; column + 1 < COLUMNS; ++column) {
            spots_.push_back({at(row, column), at(row, column + 1)});
        }
    }
    for (std::int32_t row = 0; row < ROWS; ++row) {
        spots_.push_back({at(row, 0), at(row, 1), at(row, 2)});
    }
    // Corners of two rows and two columns.
    for (std::int32_t row = 0; row + 1 < ROWS; ++row) {
        for (std::int32_t column = 0; column + 1 < COLUMNS; ++column) {
            spots_.push_back({at(row, column), at(row, column + 1), at(row + 1, column), at(row + 1, column + 1)});
        }
    }
    // The basket is position 143. The six-lines after it take 144 to 154, and the two zero trios
    // end the list at 155 and 156.
    spots_.push_back({0, 1, 2, 3});
    for (std::int32_t row = 0; row + 1 < ROWS; ++row) {
        spots_.push_back({at(row, 0), at(row, 1), at(row, 2), at(row + 1, 0), at(row + 1, 1), at(row + 1, 2)});
    }
    spots_.push_back({0, 1, 2});
    spots_.push_back({0, 2, 3});
}

}  // namespace sim::roulette
