#include "support/test_shard.h"
#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Shard {
    int index = 0;
    int count = 0;
};

bool parseShard(const QByteArray &text, Shard *shard)
{
    const QList<QByteArray> parts = text.split('/');
    if (parts.size() != 2)
        return false;
    bool indexOk = false;
    bool countOk = false;
    shard->index = parts[0].toInt(&indexOk);
    shard->count = parts[1].toInt(&countOk);
    return indexOk && countOk && shard->count > 0 && shard->index >= 0 && shard->index < shard->count;
}

// Part i of the program's tests in the order they run, as a filter of full
// names: the i-th of n runs in a row, so that a suite's tests mostly share a
// part and what a suite sets up once serves them all.
std::string shardFilter(const Shard &shard)
{
    const testing::UnitTest &unit = *testing::UnitTest::GetInstance();
    const int total = unit.total_test_count();
    const int first = total * shard.index / shard.count;
    const int end = total * (shard.index + 1) / shard.count;
    std::string filter;
    int place = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite &suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t, ++place) {
            if (place < first || place >= end)
                continue;
            if (!filter.empty())
                filter += ':';
            filter += std::string(suite.name()) + '.' + suite.GetTestInfo(t)->name();
        }
    }
    // A part with no test runs none, rather than every test.
    return filter.empty() ? std::string("-*") : filter;
}

} // namespace

void narrowToShard()
{
    const QByteArray text = qgetenv("VANTEO_TEST_SHARD");
    qunsetenv("VANTEO_TEST_SHARD");
    if (text.isEmpty() || GTEST_FLAG_GET(filter) != "*")
        return;
    Shard shard;
    if (!parseShard(text, &shard)) {
        std::fprintf(stderr, "VANTEO_TEST_SHARD must be i/n with 0 <= i < n, not \"%s\"\n", text.constData());
        std::exit(2);
    }
    GTEST_FLAG_SET(filter, shardFilter(shard));
}
