#pragma once
#include "admin/company_profile.h"
#include "db/read_result.h"
#include "quotation/documents/document_builders.h"
#include "quotation/documents/document_input.h"
#include "quotation/documents/document_reads.h"
#include "quotation/documents/html_text.h"
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

// The colours of a document: the offers to the customer in blue, the
// internal cost sheet in black on white.
struct PageStyle {
    QString frameBorder;  // the frame table
    QString blockBorder;  // every block table
    QString titleBack;    // title bars
    QString titleText;
    QString labelBack;    // label cells, column headers, note text cells
};
const PageStyle &offerStyle();
const PageStyle &sheetStyle();

// How a note's text cell is laid out.
enum class NoteCell {
    SideMargin,  // left-aligned, 5 pixels each side
    NoMargin,    // left-aligned, no margin ("Hotel To Be Used :")
    Centred,     // centred, no margin ("Bank Details :")
};

// One document page being built: its frame, cell kinds and the blocks the
// documents share. A block reads what it needs; the first read that fails
// (or finds no row where one must exist) stops the page, and every later
// block then writes nothing. Values are escaped here; the reads trim what
// they return and the blocks trim the form's values.
class DocumentPage {
public:
    DocumentPage(QSqlDatabase db, const DocumentInput &input, const PageStyle &style);

    bool failed() const { return !m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }
    void fail(const QString &reason);
    // The whole page once every block has been written, or the failure.
    BuiltDocument finished() const;

    const QSqlDatabase &db() const { return m_db; }
    const DocumentInput &input() const { return m_input; }
    const PageStyle &style() const { return m_style; }
    html_text::Lines &lines() { return m_lines; }

    // The value of a read whose row must exist; a missing row stops the page
    // with `missing`, a failed read with the database's text.
    template <typename T>
    std::optional<T> required(const ReadResult<T> &read, const QString &missing)
    {
        if (read.isFound())
            return read.value();
        fail(read.isFailed() ? read.error() : missing);
        return std::nullopt;
    }
    // The value of a read whose row may be missing; a failed read stops the page.
    template <typename T>
    std::optional<T> ifPresent(const ReadResult<T> &read)
    {
        if (read.isFailed())
            fail(read.error());
        return read.isFound() ? std::optional<T>(read.value()) : std::nullopt;
    }

    // The cell kinds, as lines of the page.
    QString blockTable(const QString &id, const QString &extra = {}) const;
    QStringList titleBar(const QString &caption, int columns = 1) const;
    QStringList labelCell(int width, const QString &caption) const;
    QStringList valueCell(int width, const QString &value) const;
    QString columnHeader(int width, const QString &caption, bool leadingSpace = false,
                         const QString &face = "Arial") const;
    QString dataCell(int width, const QString &value) const;
    static QStringList spacerRow();
    // A row of the frame table whose one cell holds a block, centred or not.
    static QStringList openFrameRow(bool centred = true);
    static QStringList closeFrameRow(bool centred = true);

    // The blocks.
    void frameHead();
    void frameEnd();
    void spacer();
    // The company picture across the top; without a picture address in the
    // profile, the company's name and address block in words.
    void banner();
    // The greeting up to "Greetings from " and the company's name as its
    // profile holds it; `closing` ends its cell.
    void greeting(const QStringList &closing);
    // The six rows of "Package Details :" with `contact` as name, mobile and
    // e-mail; `firstRows` stand right under the title bar.
    void packageDetails(const DocumentContact &contact, const QStringList &firstRows = {});
    // The contact block: "Tourist Name" with `touristValue` (the cell's lines),
    // then `middleRows`, then "Emergency Contact Numbers" from the consultant.
    void contactBlock(const QStringList &touristValue, const QStringList &middleRows = {});
    void hotelBlock(bool similar);
    void vehicleBlock();
    void itineraryBlock();
    void packageCostBlock();
    void noteBlock(const QString &caption, const ReadResult<QString> &note, NoteCell cell = NoteCell::SideMargin);
    void quotationNoteBlock(const QString &caption, const QString &code, NoteCell cell = NoteCell::SideMargin);
    void itineraryNoteBlock(const QString &caption, const QString &code, NoteCell cell = NoteCell::SideMargin);
    // The itinerary master's notes of `codes`, each under its caption, in turn.
    struct MasterNote {
        const char *caption;
        const char *code;
    };
    void itineraryNoteBlocks(const QList<MasterNote> &notes);
    // The seven policies a package's quotation and confirmation end with.
    void packagePolicyBlocks();

    // The day title of the line at `position` (from 0), date-wise or not.
    static QString dayTitle(const document_reads::DayLine &day, int position, const DocumentInput &input);

private:
    // The company profile, read once for the page; none when the read failed
    // or the table holds no row, and the page then stops.
    const company_profile::Profile *company();

    QSqlDatabase m_db;
    DocumentInput m_input;
    PageStyle m_style;
    html_text::Lines m_lines;
    QString m_failure;
    std::optional<company_profile::Profile> m_company;
};

// The messages of a page that cannot be made.
namespace page_messages {
QString noCompanyProfile();
QString noConsultant(const QString &code);
QString noQuotationHeader(qint64 quotationNo);
QString noTax(const QString &taxCode, qint64 quotationNo);
} // namespace page_messages
