/*
 * Runs a plain credit or debit advice note from typed entry to stored row and back. One body of
 * code serves both kinds: a MiscNoteSetup says which document code, captions and amount column
 * apply. MiscNote_Check turns the typed text into a party, an amount and its words,
 * MiscNote_Confirmation puts that result to the user, and MiscNote_Save builds the ledger row from
 * it without checking again. MiscNote_Read stands apart and fetches a stored note with its party
 * and party type.
 */
#include "postings/misc_advice/misc_note.h"
#include "db/query.h"
#include "db/field_limits.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/misc_advice/amount_box.h"
#include "postings/misc_advice/misc_advice_kinds.h"
#include "registration/registration_common.h"
#include <QLocale>
#include <QSqlQuery>

namespace {

// The amount as the confirmation shows it: digits grouped the workstation's way.
QString groupedAmount(const Money &amount)
{
    // The division turns stored units into rupees as a double, for display only; the save takes
    // the Money value itself.
    return QLocale::system().toString(double(amount.units()) / Money::kScale, 'f', 2);
}

QString partyMessage(const MiscNoteSetup &setup)
{
    return QString("CANNOT PROCEED WITH %1, PLEASE ENTER PARTY CODE PROPERLY ...").arg(setup.shortName);
}

} // namespace

const MiscNoteSetup &creditNoteSetup()
{
    // The values fill the struct by position, so the order of the fields in MiscNoteSetup must not
    // change without changing both setups. The static lives until the program ends, so callers may
    // keep the reference.
    static const MiscNoteSetup setup{"frm_ANCP08", "ADVICE NOTE CREDIT POSTING - MISC ( ANCP08 )", kCreditNoteCode,
                                     "ANCP", true, 33};
    return setup;
}

const MiscNoteSetup &debitNoteSetup()
{
    static const MiscNoteSetup setup{"frm_ANDP08", "ADVICE NOTE DEBIT POSTING - MISC ( ANDP08 )", kDebitNoteCode,
                                     "ANDP", false, 38};
    return setup;
}

ReadResult<NoteParty> MiscNote_Party(QSqlDatabase db, const QString &codeText)
{
    return Party_WithType(db, codeText);
}

MiscNoteCheck MiscNote_Check(QSqlDatabase db, const MiscNoteSetup &setup, const MiscNoteEntry &entry)
{
    MiscNoteCheck check;
    // Returns a copy of the check as filled so far, so a late refusal still carries the party that
    // was found.
    auto refuse = [&check](const QString &message, const QString &field) {
        check.message = message;
        check.field = field;
        return check;
    };
    const ReadResult<NoteParty> party = MiscNote_Party(db, entry.partyCode);
    // A failed look-up leaves partyRead false and names no field, which tells the form that the
    // party it shows has not been confirmed.
    if (party.isFailed())
        return refuse(party.error(), {});
    // Set before the not-found test: a code that names nobody is still an answer, and the party is
    // then empty.
    check.partyRead = true;
    if (party.isNotFound() || party->name.isEmpty())
        return refuse(partyMessage(setup), "txt_PartyCode");
    check.party = *party;
    // Dereferenced without a test because the look-up answers not found for a code that is no
    // whole number, and that case has already returned.
    check.partyCode = *wholeNumber(entry.partyCode.trimmed());

    const QString description = entry.description.trimmed();
    if (description.isEmpty())
        return refuse("PLEASE ENTER DESCRIPTION ....", "txt_Desc");
    if (const QString refused = characterRefusal(description, "DESCRIPTION"); !refused.isEmpty())
        return refuse(refused, "txt_Desc");
    // The length is that of the trimmed text, which is also what gets saved; 1000 characters pass
    // and 1001 are refused.
    if (description.size() > kNoteDescriptionLength)
        return refuse(QString("DESCRIPTION CANNOT BE LONGER THAN %1 CHARACTERS ....").arg(kNoteDescriptionLength),
                      "txt_Desc");

    const AmountRead amount = readAmount(entry.amount, setup.amountCaption());
    if (!amount.ok())
        return refuse(amount.error, "txt_Amount");
    // The test looks at the whole rupees, so an amount of a few paise can be refused as zero
    // although it was not typed as zero.
    if (amount.amount.wholeRupees().isZero())
        return refuse("AMOUNT CANNOT BE ZERO ....", "txt_Amount");
    check.amount = amount.amount;
    check.words = amount.words;
    return check;
}

QString MiscNote_Confirmation(const MiscNoteSetup &setup, const MiscNoteCheck &check)
{
    return QStringList{QString(" YOU ARE ABOUT TO PROCEED WITH %1 .....").arg(setup.shortName),
                       " PARTY CODE : " + QString::number(check.partyCode),
                       " PARTY NAME : " + check.party.name,
                       QString(" %1 : ").arg(setup.amountCaption()) + groupedAmount(check.amount),
                       " ARE SURE WANT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}

// Date and description come from the entry, while party code, amount and words come from the
// check. Both must therefore belong to the same, unedited entry, and the check must have passed.
Outcome MiscNote_Save(QSqlDatabase db, const MiscNoteSetup &setup, const MiscNoteEntry &entry,
                      const MiscNoteCheck &check, const QString &user, qint64 &number)
{
    const QVariant amount = check.amount.toValue();
    const QVariant zero = Money().toValue();
    ledger::Document note;  // number 0: a new note, which draws its number
    // The amount goes to GRAND_TOTAL and to one side only. A debit note of 500 has DB_AMT 500 and
    // CR_AMT zero; a credit note has them the other way round.
    note.rows = {{setup.docCode,
                  {{"DOC_DATE", dialect::toStored(entry.docDate)},
                   {"PARTY_CODE", check.partyCode},
                   {"DOC_DESC", entry.description.trimmed()},
                   {"GRAND_TOTAL", amount},
                   {"CR_AMT", setup.credit ? amount : zero},
                   {"DB_AMT", setup.credit ? zero : amount},
                   {"AMT_INWORDS", check.words}}}};
    const Outcome saved = ledger::save(db, note, user);
    // Copied whether or not the save succeeded, so the caller's number always reflects what the
    // ledger left in the note.
    number = note.number;
    return saved;
}

ReadResult<StoredMiscNote> MiscNote_Read(QSqlDatabase db, const QString &docCode, qint64 number)
{
    sql::Query query(db);
    // The inner joins make a note whose party or party type has no row come back as not found. The
    // values below are read by position, so the column list and the indexes must change together.
    const Outcome ran = query.run("SELECT T.DOC_CODE, T.DOC_DATE, T.PARTY_CODE, P.PARTY_NAME, PT.PARTY_TYPE, T.DOC_DESC, "
                                 "T.GRAND_TOTAL, T.AMT_INWORDS, T.DOC_STATUS, T.CREATED_BY, T.CREATED_ON "
                                 "FROM M_TBL_TRANSACTION T "
                                 "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
                                 "INNER JOIN M_TBL_PARTYTYPE PT ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
                                 "WHERE T.DOC_CODE = ? AND T.DOC_NO = ?",
                                 {docCode.trimmed(), number});
    if (!ran)
        return ReadResult<StoredMiscNote>::failed(ran);
    if (!query.next())
        return sql::missingRow<StoredMiscNote>(query.row());
    StoredMiscNote note;
    note.docCode = query.value(0).toString().trimmed();
    note.docDate = dialect::dateFrom(query.value(1));
    note.partyCode = query.value(2).toString().trimmed();
    note.partyName = query.value(3).toString().trimmed();
    note.partyType = query.value(4).toString().trimmed();
    note.description = query.value(5).toString().trimmed();
    // A value that cannot be read as Money becomes zero instead of failing the whole read.
    note.amount = Money::fromValue(query.value(6)).value_or(Money());
    note.words = query.value(7).toString().trimmed();
    note.status = query.value(8).toString().trimmed();
    note.createdByOn = query.value(9).toString().trimmed() + " - " + dateTimeText(query.value(10));
    return ReadResult<StoredMiscNote>::found(note);
}
