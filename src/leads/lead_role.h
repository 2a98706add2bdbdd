#pragma once
#include <QSqlDatabase>
#include <QString>

struct LoginValues;

// Which leads the logged-in user may list and save, decided by the role of his
// tour consultant. Every lead form asks this one rule.
enum class ConsultantRole {
    NoConsultant, // the login's consultant code has no consultant row
    Operator,     // "OPERATOR": his own leads only
    Admin,        // "ADMIN": every lead
    Blank,        // a consultant row without a role
    Other,        // any other text, e.g. "operator": treated as an operator
};

struct LeadAccess {
    ConsultantRole role = ConsultantRole::NoConsultant;
    qint64 ownCode = 0;   // User_ConsultantCode
    QString roleText;     // Cons_Role: the trimmed TC_ROLE, empty without row or role
    QString readError;    // the database's text when the role could not be read (no rights then)

    bool seesAll() const { return role == ConsultantRole::Admin; }
    // A role the program does not know gets no more than an operator.
    bool ownLeadsOnly() const { return role == ConsultantRole::Operator || role == ConsultantRole::Other; }
    bool mayList() const { return seesAll() || ownLeadsOnly(); }
    bool maySave() const { return mayList(); }
    // Whether a lead owned by `consultantCode` may be shown or saved.
    bool mayWorkOn(qint64 consultantCode) const { return seesAll() || (ownLeadsOnly() && consultantCode == ownCode); }
};

// The role case of a trimmed TC_ROLE of an existing consultant row (exact match).
ConsultantRole roleOf(const QString &trimmedRole);

// Reads the consultant row of `userConsultantCode`. A failed read grants no
// more than no row would, and keeps the database's text in readError for the
// form to show.
LeadAccess Lead_Access(QSqlDatabase db, qint64 userConsultantCode);

// The access of the logged-in user, as the lead forms decide by it: his
// login's tour consultant read afresh into `login.User_ConsultantCode` (a
// workstation may have linked or unlinked it since the logon), then that
// consultant's role. Without a login, no consultant. A failed read grants no
// more than no consultant would, as above.
LeadAccess Lead_AccessOfLogin(QSqlDatabase db, LoginValues *login);

// Why a lead form keeps a button off for the user's role: a login without a
// consultant or whose consultant has no role adds, saves and lists nothing;
// an operator's consultant filter stays on his own code.
inline const QString kNoLeadRole = QStringLiteral("Not allowed for your login: it names no tour consultant with a role");
inline const QString kOwnLeadsOnly = QStringLiteral("Your login works on its own leads only");
