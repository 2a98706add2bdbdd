#include "vanteo/registry_kinds.h"
#include <QCoreApplication>
#include "support/test_shard.h"
#include <gtest/gtest.h>

// The logic tests run without a window system: a core application only.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("vanteo-tests");
    QCoreApplication::setApplicationName("vanteo-tests");
    registerDocumentKinds();
    ::testing::InitGoogleTest(&argc, argv);
    narrowToShard();
    return RUN_ALL_TESTS();
}
