// The quotation form's documents: the preview button, the cost-sheet button
// and the browsers that show what they made.
#include "app/busy_cursor.h"
#include "app/form_toolbar.h"
#include "app/message_service.h"
#include "quotation/documents/document_input.h"
#include "quotation/documents/document_reads.h"
#include "quotation/documents/make_document.h"
#include "quotation/frm_BusinessLeads_Quotation.h"
#include "quotation/quotation_header.h"
#include "quotation/quotation_schema.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>

// The paths are worked out once and kept, so a new folder must rebuild them at once or the next
// document would still go to the old one.
void frm_BusinessLeads_Quotation::setDocumentFolder(const QString &folder)
{
    m_documentFolder = folder;
    setDocumentPaths();
}

void frm_BusinessLeads_Quotation::setDocumentPaths()
{
    const QDir folder(m_documentFolder);
    Quot_HtmlPath = folder.filePath(documentFileName(QuotationDocument::Quotation));
    Confirm_HtmlPath = folder.filePath(documentFileName(QuotationDocument::Confirmation));
    QuotVeh_HtmlPath = folder.filePath(documentFileName(QuotationDocument::VehicleQuotation));
    CostSheet_HtmlPath = folder.filePath(documentFileName(QuotationDocument::CostSheet));
}

// Toolbar button 5: each step runs whether or not the one before it failed.
void frm_BusinessLeads_Quotation::Preview_Documents()
{
    // The save comes first because the documents are made from what is stored as well as from the
    // form.
    resaveBeforePreview();
    Preview_Quotation();
    Preview_Confirmation();
    Preview_QuotVehicle();
    // Each browser is refreshed even when its document failed, which clears the pane instead of
    // leaving an older page in view. The pane numbers match the order in which buildForm creates
    // them.
    showDocument(m_previews[0].browser, QuotationDocument::Quotation);
    showDocument(m_previews[1].browser, QuotationDocument::Confirmation);
    showDocument(m_previews[2].browser, QuotationDocument::VehicleQuotation);
}

// The header is re-saved so that the documents show the form's totals; a
// quotation locked by its booking's status, as loaded or as stored now, is
// left as it is.
void frm_BusinessLeads_Quotation::resaveBeforePreview()
{
    // The state held by the form is tested first and spares a read; the read below catches a lock
    // set since the quotation was loaded.
    if (Quotation_State(m_lock, m_status) == QuotationState::Locked)
        return;
    ReadResult<bool> locked = ReadResult<bool>::notFound();
    {
        // The inner block ends the busy cursor before a message can open.
        BusyCursor busy;
        locked = document_reads::quotationLocked(m_context.db, quotation_db::kHeaderCode, m_docNo);
    }
    // A failed read only skips the save; the return leaves this method, and Preview_Documents goes
    // on to make the documents.
    if (locked.isFailed()) {
        m_context.messages->info(this, locked.error());
        return;
    }
    // Only a clear "not locked" leads to a save; a not-found answer skips it too.
    if (locked.isFound() && !locked.value())
        Save_Transaction();
}

void frm_BusinessLeads_Quotation::Preview_Quotation()
{
    makeDocument(QuotationDocument::Quotation, Quot_HtmlPath, m_previews[0].dateWise->isChecked());
}

void frm_BusinessLeads_Quotation::Preview_Confirmation()
{
    makeDocument(QuotationDocument::Confirmation, Confirm_HtmlPath, m_previews[1].dateWise->isChecked());
}

void frm_BusinessLeads_Quotation::Preview_QuotVehicle()
{
    makeDocument(QuotationDocument::VehicleQuotation, QuotVeh_HtmlPath, m_previews[2].dateWise->isChecked());
}

// Unlike the previews, this neither saves the header first nor offers a date-wise choice, hence
// the fixed false.
void frm_BusinessLeads_Quotation::Generate_CostSheet()
{
    makeDocument(QuotationDocument::CostSheet, CostSheet_HtmlPath, false);
    showDocument(m_costSheet, QuotationDocument::CostSheet);
}

// The values are taken from the controls as they stand now, so edits not yet saved go into the
// document too.
DocumentInput frm_BusinessLeads_Quotation::documentInput(bool dateWise) const
{
    const LeadLabels &l = m_leadLabels;
    DocumentInput in;
    in.quotationNo = m_docNo;
    in.docCode = quotation_db::kHeaderCode;
    // Without a lead the number is passed as empty text, not as "0".
    in.leadNo = m_leadNo > 0 ? QString::number(m_leadNo) : QString();
    in.fileNo = l.fileNo->text();
    in.docDate = m_docDate->date();
    in.partyType = l.partyType->text();
    in.partyName = l.partyName->text();
    in.partyMobile = l.partyMobile->text();
    in.partyEmail = l.partyEmail->text();
    in.touristName = l.touristName->text();
    in.touristMobile = l.touristMobile->text();
    in.touristEmail = l.touristEmail->text();
    in.adults = m_adult->text();
    in.children = m_children->text();
    in.journeyStart = m_startDate->date();
    in.journeyEnd = m_endDate->date();
    in.duration = m_itineraryDuration->text();
    in.itineraryNo = m_itineraryNo;
    in.itineraryName = m_itineraryName->text();
    in.consultantCode = l.consultantCode->text();
    in.dateWise = dateWise;
    return in;
}

void frm_BusinessLeads_Quotation::makeDocument(QuotationDocument document, const QString &path, bool dateWise)
{
    Outcome made;
    {
        BusyCursor busy;
        // The same m_documentRuns is asked by showDocument afterwards, so a document has to be
        // made through here before it can be shown.
        made = makeQuotationDocument(m_context.db, document, documentInput(dateWise), path, m_documentRuns);
    }
    // The failure is only reported; callers get no result and carry on.
    if (!made)
        m_context.messages->info(this, made.error);
}

// A browser shows the document only as the last run made it for this
// quotation; after a failed run it shows nothing.
void frm_BusinessLeads_Quotation::showDocument(QTextBrowser *browser, QuotationDocument document)
{
    const DocumentFileCheck file = m_documentRuns.fileFor(document, m_docNo);
    if (!file.ok()) {
        browser->clear();
        return;
    }
    const QUrl url = QUrl::fromLocalFile(file.path);
    // The file keeps its path from run to run, and setSource does not load an unchanged address
    // again, so the new content needs reload.
    if (browser->source() == url)
        browser->reload();
    else
        browser->setSource(url);
}
