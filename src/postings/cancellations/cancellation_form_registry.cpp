#include "postings/cancellations/cancellation_form_registry.h"
#include "postings/cancellations/frm_CancelDocument.h"

void addCancellationForms(FormTable &forms)
{
    const QList<QPair<QString, CancelKind>> cancellations = {{"frm_CNCL_ANCP02", CancelKind::VehicleNote},
                                                             {"frm_CNCL_ANCP03", CancelKind::OtherChargeNote},
                                                             {"frm_CNCL_FRDB01", CancelKind::MoneyReceipt}};
    for (const auto &[name, kind] : cancellations)
        forms.insert(name, {[kind](AppContext &c, QWidget *p) -> QWidget * { return new frm_CancelDocument(c, kind, p); },
                            false});
}
