#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

class TextRow;

// The texts of one row's cells in one allocation: the end of each cell, then
// the characters, one byte each where every character of the row is Latin-1
// (as the office's texts nearly always are), two where one is not. A grid
// holds its rows so: a list shown again keeps the rows it shows until the new
// ones are read whole, and the two must fit in about the room a string a row
// took for one of them.
class PackedCells {
public:
    PackedCells() = default;
    // The cells of `cells` after `blankBefore` empty ones.
    explicit PackedCells(const QStringList &cells, int blankBefore = 0);
    explicit PackedCells(const TextRow &cells, int blankBefore = 0);
    PackedCells(const PackedCells &other);
    PackedCells &operator=(const PackedCells &other);
    PackedCells(PackedCells &&other) noexcept = default;
    PackedCells &operator=(PackedCells &&other) noexcept = default;
    ~PackedCells() = default;

    int cellCount() const { return m_block ? int(head().cells) : 0; }
    // A cell's text; a null text outside the row.
    QString text(int cell) const;
    bool isEmpty(int cell) const;
    // A cell's text added after what `into` holds, without a string of its own.
    void appendText(int cell, QString &into) const;
    // Whether the row keeps two bytes a character.
    bool isWide() const { return m_block && head().wide; }

    // Sets a cell's text, with empty cells before it where the row is shorter.
    void setText(int cell, const QString &text);
    // Drops the cells from `cells` on.
    void truncate(int cells);

private:
    // What the block begins with.
    struct Head {
        std::uint32_t characters;
        std::uint32_t cells : 31;
        std::uint32_t wide : 1;
    };
    // One cell's characters to be packed: Latin-1 bytes, or UTF-16.
    struct Piece {
        const void *data = nullptr;
        qsizetype size = 0;
        bool wide = false;
    };

    // Where the characters begin in the block of such a row.
    static std::size_t charactersOffset(std::size_t cells, std::size_t characters, bool wide);
    static std::unique_ptr<std::byte[]> blockFor(const Head &head);
    static std::size_t blockSize(const Head &head);
    const Head &head() const { return *std::launder(reinterpret_cast<const Head *>(m_block.get())); }
    int endOf(int cell) const;
    int startOf(int cell) const { return cell == 0 ? 0 : endOf(cell - 1); }
    const std::byte *charactersAt() const;
    Piece piece(int cell) const;
    // Writes a piece's characters into a row kept `wide` or not; false where
    // a character is beyond Latin-1 and the row is not wide.
    static bool writePiece(std::byte *into, const Piece &piece, bool wide);
    // Packs `cells` cells, cell c's characters those of pieceOf(c).
    template <typename PieceOf>
    void pack(int cells, const PieceOf &pieceOf);

    std::unique_ptr<std::byte[]> m_block; // none for a row without cells
};
