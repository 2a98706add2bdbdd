#pragma once
#include "db/schema.h"

// The administration's columns that its forms type into, as its tables
// declare them (admin_registry.cpp); checks and boxes take their lengths from
// here (db/field_limits.h).
namespace admin_columns {

// MST_DOCUMENTCODES
inline Column documentSlNo() { return col::integer("SLNO"); }
inline Column documentCode() { return col::text("DOC_CODE", 10); }
inline Column documentDescription() { return col::text("DOC_DESCRIPTION", 100); }
inline Column documentHeader() { return col::text("DOC_HEADER", 100); }

// M_TBL_DOCUMENTACCOUNT_COMB
inline Column accountCode() { return col::text("ACC_CODE", 10); }
inline Column accountDescription() { return col::text("ACCOUNT_DESC", 100); }

// M_TBL_EMAIL
inline Column smtpUserName() { return col::text("EMAIL_USERNAME", 50); }
inline Column smtpPassword() { return col::text("EMAIL_PASSWORD", 300); }
inline Column smtpServer() { return col::text("EMAIL_SMTP", 50); }
inline Column smtpPort() { return col::text("EMAIL_SMTP_PORT", 50); }
inline Column senderName() { return col::text("EMAIL_SENDERNAME", 50); }
inline Column senderAddress() { return col::text("EMAIL_SENDERADD", 50); }

// M_TBL_PARTY's web password (the scrambled text keeps the typed length)
inline Column partyPassword() { return col::text("PARTY_PASSWORD", 50); }

// MST_LOCATIONDETAILS, the company's row (declared with its name, city, state
// and picture by the foundation): what the prints say of the office besides.
inline Column officeStreet() { return col::text("ADDRESS_STREET", 200); }
inline Column officeLocality() { return col::text("ADDRESS_LOCALITY", 100); }
inline Column officePinCode() { return col::text("PIN_CODE", 20); }
inline Column officePhones() { return col::text("PHONE_NOS", 100); }
inline Column officeEmail() { return col::text("EMAIL_ADD", 100); }
inline Column officeWeb() { return col::text("WEB_ADD", 100); }
inline Column officeGstin() { return col::text("GSTIN_NO", 50); }
inline Column bankName() { return col::text("BANK_NAME", 100); }
inline Column bankAccountName() { return col::text("BANK_AC_NAME", 100); }
inline Column bankAccountNo() { return col::text("BANK_AC_NO", 50); }
inline Column bankBranch() { return col::text("BANK_BRANCH", 100); }
inline Column bankIfsCode() { return col::text("BANK_IFSC", 20); }
inline Column courtsCity() { return col::text("COURTS_CITY", 100); }

} // namespace admin_columns
