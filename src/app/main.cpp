/*
 * Sets up the Qt application and the document kinds, then hands control to runProgram, whose
 * return value becomes the process exit code.
 */
#include "app/app_start.h"
#include "app/registry_forms.h"
#include "app/registry_kinds.h"
#include "app/registry_schema.h"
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
