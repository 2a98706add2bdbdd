/*
 * Runs the program's tests inside one Qt application, after registrations made once for them all.
 */
#include "vanteo/registry_forms.h"
#include "vanteo/registry_kinds.h"
#include "app/server_wait_window.h"
#include <QApplication>
#include "support/test_shard.h"
#include <gtest/gtest.h>

// One offscreen application for every form test; forms need it.
int main(int argc, char **argv)
{
    // Must come before QApplication is built, which picks its platform from this; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName("vanteo-tests");
    QApplication::setApplicationName("vanteo-tests");
    installServerWaitWindow();
    registerDocumentKinds();
    joinBookingDocuments();
    ::testing::InitGoogleTest(&argc, argv);
    narrowToShard();
    return RUN_ALL_TESTS();
}
