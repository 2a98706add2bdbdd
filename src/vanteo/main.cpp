/*
 * Sets the application's identity, registers the document kinds, then hands the schema builder and
 * the form table function to runProgram, whose result is the exit code.
 */
#include "vanteo/app_start.h"
#include "vanteo/registry_forms.h"
#include "vanteo/registry_kinds.h"
#include "vanteo/registry_schema.h"
#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("vanteo");
    QApplication::setApplicationName("vanteo");
    QApplication::setApplicationVersion(VANTEO_VERSION);
    registerDocumentKinds();
    return runProgram(app, ProgramParts{buildSchema, formTable});
}
