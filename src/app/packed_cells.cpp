/*
 * Packs the texts of a row's cells into one heap block and reads them back by cell number. The
 * stored ends are running totals, so a cell reaches from the end of the cell before it to its own.
 * Packing tries one byte a character first and starts over with two when the narrowing meets a
 * character beyond Latin-1. Nothing is edited in place: setText and truncate move the old block
 * aside and pack a new one from its pieces.
 */
#include "app/packed_cells.h"
#include "db/text_row.h"
#include <QLatin1StringView>
#include <bit>
#include <cstring>
#include <new>

// The block: its head, the end of each cell (1, 2 or 4 bytes each, as few as
// hold the row's length), then the characters, those of two bytes at an even
// place.
namespace {

// No end exceeds the row's character total, so the total picks the width: 255 characters take one
// byte an end, 256 take two. The width is not stored; writers and readers both derive it from the
// head's count and must go on agreeing.
std::size_t endBytesFor(std::size_t characters) { return characters <= 0xFF ? 1 : characters <= 0xFFFF ? 2 : 4; }

void writeEnd(std::byte *ends, std::size_t bytes, std::size_t cell, std::uint32_t end)
{
    std::byte *at = ends + cell * bytes;
    if (bytes == 1) {
        const std::uint8_t narrow = std::uint8_t(end);
        std::memcpy(at, &narrow, 1);
    } else if (bytes == 2) {
        const std::uint16_t half = std::uint16_t(end);
        std::memcpy(at, &half, 2);
    } else {
        std::memcpy(at, &end, 4);
    }
}

// Writes the ends of the cells of `cells`, `blanks` empty cells first, each
// in the bytes of `End`.
template <typename End>
void writeEndsOf(std::byte *ends, int blanks, const TextRow &cells)
{
    // Blank cells add no characters, so their ends are 0 and the row's own ends are kept
    // unshifted: two blanks before ends 3 and 5 give 0, 0, 3, 5.
    const End none = 0;
    for (int c = 0; c < blanks; ++c)
        std::memcpy(ends + std::size_t(c) * sizeof(End), &none, sizeof(End));
    std::byte *at = ends + std::size_t(blanks) * sizeof(End);
    for (int c = 0; c < cells.cellCount(); ++c, at += sizeof(End)) {
        const End end = End(cells.endOf(c));
        std::memcpy(at, &end, sizeof(End));
    }
}

// Writes the characters one byte each, four at a time while they last (a
// list packs every character it reads); false where one is beyond Latin-1,
// `into` then part written.
bool narrowedLatin1(std::byte *into, const char16_t *text, qsizetype size)
{
    // Gathers the bits of all the characters, so that one test at the end replaces a test for
    // each.
    std::uint64_t seen = 0;
    qsizetype i = 0;
    // The shifts below count on the first character lying in the lowest bits; on other machines
    // the plain loop does all the work.
    if constexpr (std::endian::native == std::endian::little) {
        for (; size - i >= 4; i += 4) {
            std::uint64_t four = 0;
            std::memcpy(&four, text + i, 8);
            seen |= four;
            // Drops the high byte of each character: 0x41 to 0x44 load as 0x0044004300420041 and
            // become 0x44434241, which is stored as 41 42 43 44.
            const std::uint32_t bytes = std::uint32_t((four & 0xFF) | ((four >> 8) & 0xFF00) |
                                                      ((four >> 16) & 0xFF0000) | ((four >> 24) & 0xFF000000));
            std::memcpy(into + i, &bytes, 4);
        }
    }
    // The zero to three characters left over, or all of them where the fast loop is not compiled
    // in.
    for (; i < size; ++i) {
        seen |= text[i];
        into[i] = std::byte(text[i] & 0xFF);
    }
    // The high byte of any of the characters.
    return (seen & 0xFF00FF00FF00FF00ull) == 0;
}

void widenInto(std::byte *into, const char *text, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        // Through uchar, since a signed char would extend its sign: byte 0xE9 must become 0x00E9,
        // not 0xFFE9.
        const char16_t wide = uchar(text[i]);
        std::memcpy(into + 2 * i, &wide, 2);
    }
}

} // namespace

std::size_t PackedCells::charactersOffset(std::size_t cells, std::size_t characters, bool wide)
{
    const std::size_t offset = sizeof(Head) + cells * endBytesFor(characters);
    // Rounds up to an even offset: an 8-byte head and three one-byte ends make 11, so two-byte
    // characters begin at 12.
    return wide ? (offset + 1) & ~std::size_t(1) : offset;
}

std::size_t PackedCells::blockSize(const Head &head)
{
    return charactersOffset(head.cells, head.characters, head.wide) + head.characters * (head.wide ? 2 : 1);
}

// A block for the head's cells and characters, the head written.
std::unique_ptr<std::byte[]> PackedCells::blockFor(const Head &head)
{
    // The bytes come uninitialised; the caller must fill in every end and every character before
    // the block is read.
    auto block = std::make_unique_for_overwrite<std::byte[]>(blockSize(head));
    new (block.get()) Head(head);
    return block;
}

const std::byte *PackedCells::charactersAt() const
{
    const Head &h = head();
    return m_block.get() + charactersOffset(h.cells, h.characters, h.wide);
}

int PackedCells::endOf(int cell) const
{
    // Checks nothing: the row must have a block and the cell must lie within it, which piece()
    // makes sure of first.
    const Head &h = head();
    const std::size_t bytes = endBytesFor(h.characters);
    const std::byte *at = m_block.get() + sizeof(Head) + std::size_t(cell) * bytes;
    if (bytes == 1)
        return int(std::to_integer<std::uint8_t>(*at));
    if (bytes == 2) {
        std::uint16_t half = 0;
        std::memcpy(&half, at, 2);
        return half;
    }
    std::uint32_t end = 0;
    std::memcpy(&end, at, 4);
    return int(end);
}

PackedCells::Piece PackedCells::piece(int cell) const
{
    // Has to come before head(), which reads the block; a row without one counts 0 cells and
    // leaves here.
    if (cell < 0 || cell >= cellCount())
        return {};
    // With ends 3 and 5, cell 1 starts at character 3 and is 2 long; in a wide row that start is 6
    // bytes in.
    const int start = startOf(cell);
    const bool wide = head().wide;
    return {charactersAt() + std::size_t(start) * (wide ? 2 : 1), endOf(cell) - start, wide};
}

bool PackedCells::writePiece(std::byte *into, const Piece &piece, bool wide)
{
    if (piece.size == 0) // an empty cell, whose piece may point nowhere
        return true;
    if (wide && piece.wide)
        std::memcpy(into, piece.data, std::size_t(piece.size) * 2);
    else if (wide)
        widenInto(into, static_cast<const char *>(piece.data), piece.size);
    else if (piece.wide)
        return narrowedLatin1(into, static_cast<const char16_t *>(piece.data), piece.size);
    else
        std::memcpy(into, piece.data, std::size_t(piece.size));
    return true;
}

// pieceOf is asked for each cell once to count and again in each writing pass, so it must answer
// the same every time, and its characters must stay alive until pack returns.
template <typename PieceOf>
void PackedCells::pack(int cells, const PieceOf &pieceOf)
{
    if (cells <= 0) {
        m_block.reset();
        return;
    }
    std::size_t characters = 0;
    for (int c = 0; c < cells; ++c)
        characters += std::size_t(pieceOf(c).size);
    // One byte a character, unless the writing meets one beyond Latin-1.
    for (const bool wide : {false, true}) {
        Head h{};
        h.characters = std::uint32_t(characters);
        h.cells = std::uint32_t(cells);
        h.wide = wide;
        // Each pass needs a block of its own, as the size and the characters' offset change with
        // the width. A narrow block that failed is dropped here; the wide pass cannot fail.
        auto block = blockFor(h);
        std::byte *ends = block.get() + sizeof(Head);
        std::byte *into = block.get() + charactersOffset(h.cells, h.characters, h.wide);
        const std::size_t endBytes = endBytesFor(characters);
        std::uint32_t end = 0;
        bool written = true;
        for (int c = 0; c < cells && written; ++c) {
            const Piece p = pieceOf(c);
            // `end` still holds the end of the cell before, counted in characters, hence the
            // doubling for a wide row.
            written = writePiece(into + end * (wide ? 2 : 1), p, wide);
            end += std::uint32_t(p.size);
            writeEnd(ends, endBytes, std::size_t(c), end);
        }
        if (written) {
            m_block = std::move(block);
            return;
        }
    }
}

PackedCells::PackedCells(const QStringList &cells, int blankBefore)
{
    pack(blankBefore + int(cells.size()), [&cells, blankBefore](int c) {
        if (c < blankBefore)
            return Piece{};
        const QString &cell = cells[c - blankBefore];
        return Piece{QStringView(cell).utf16(), cell.size(), true};
    });
}

PackedCells::PackedCells(const TextRow &cells, int blankBefore)
{
    // The whole row's characters at once: a list packs every row it reads.
    const int count = blankBefore + cells.cellCount();
    // Leaves the row without a block, which is how a row of no cells is kept.
    if (count <= 0)
        return;
    const QStringView texts = cells.texts();
    Head h{};
    h.characters = std::uint32_t(texts.size());
    h.cells = std::uint32_t(count);
    h.wide = false;
    auto block = blockFor(h);
    if (!narrowedLatin1(block.get() + charactersOffset(h.cells, h.characters, false), texts.utf16(), texts.size())) {
        h.wide = true;
        // The part-written narrow block is replaced, not reused: it is too small, and the
        // characters may begin elsewhere.
        block = blockFor(h);
        std::memcpy(block.get() + charactersOffset(h.cells, h.characters, true), texts.utf16(),
                    std::size_t(texts.size()) * 2);
    }
    // Taken only now, since the block may have been replaced just above.
    std::byte *ends = block.get() + sizeof(Head);
    switch (endBytesFor(h.characters)) {
    case 1: writeEndsOf<std::uint8_t>(ends, blankBefore, cells); break;
    case 2: writeEndsOf<std::uint16_t>(ends, blankBefore, cells); break;
    default: writeEndsOf<std::uint32_t>(ends, blankBefore, cells); break;
    }
    m_block = std::move(block);
}

PackedCells::PackedCells(const PackedCells &other)
{
    // Without a block there is no head to take a size from.
    if (!other.m_block)
        return;
    const std::size_t size = blockSize(other.head());
    m_block = std::make_unique_for_overwrite<std::byte[]>(size);
    std::memcpy(m_block.get(), other.m_block.get(), size);
}

PackedCells &PackedCells::operator=(const PackedCells &other)
{
    // The copy is made in full before it is moved in, so a failed allocation leaves this row as it
    // was.
    if (this != &other)
        *this = PackedCells(other);
    return *this;
}

QString PackedCells::text(int cell) const
{
    if (cell < 0 || cell >= cellCount())
        return {};
    const Piece p = piece(cell);
    if (p.wide)
        return QStringView(static_cast<const char16_t *>(p.data), p.size).toString();
    return QString::fromLatin1(static_cast<const char *>(p.data), p.size);
}

bool PackedCells::isEmpty(int cell) const { return piece(cell).size == 0; }

void PackedCells::appendText(int cell, QString &into) const
{
    const Piece p = piece(cell);
    if (p.size == 0)
        return;
    if (p.wide)
        into += QStringView(static_cast<const char16_t *>(p.data), p.size);
    else
        into += QLatin1StringView(static_cast<const char *>(p.data), p.size);
}

void PackedCells::setText(int cell, const QString &text)
{
    if (cell < 0)
        return;
    // Keeps the old block alive, since the pieces handed to pack point into it.
    const PackedCells before = std::move(*this);
    // Setting cell 4 of a two-cell row packs five: cells 2 and 3 lie outside `before` and come out
    // empty. The width is chosen afresh, so replacing the only wide text brings the row back to
    // one byte a character.
    pack(qMax(cell + 1, before.cellCount()), [&](int c) {
        return c == cell ? Piece{QStringView(text).utf16(), text.size(), true} : before.piece(c);
    });
}

void PackedCells::truncate(int cells)
{
    if (cells >= cellCount())
        return;
    const PackedCells before = std::move(*this);
    // With `cells` at 0 or below, pack just releases the block.
    pack(cells, [&before](int c) { return before.piece(c); });
}
