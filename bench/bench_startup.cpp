// The program's start up to the logon window painted, against a bare Qt
// program that opens one window (bench_bare_window), in CPU time (user +
// system) of the started process:
//
//   bench_startup [rounds]    (default 15)
//
// The two are started alternately, round after round, after one run of each
// that is not counted; the medians and their ratio are printed. The program
// runs on a fresh embedded database with one login, in its own configuration
// and data folders, with VANTEO_SPLASH_MS=0 (no splash wait) and
// VANTEO_QUIT_AFTER_LOGON=1 (it ends once the logon has painted). Without a
// display the windows are painted offscreen.
#include "app/logon_logic.h"
#include "vanteo/registry_schema.h"
#include "db/connection.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/settings.h"
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double cpuMs = 0;
    double wallMs = 0;
};

double milliseconds(const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; }

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Starts `program`, waits for it (30 s at most) and measures it; stops the
// benchmark when it fails, as a figure of a start that did not finish is no figure.
Run measure(const QString &program)
{
    const QByteArray path = program.toLocal8Bit();
    const double started = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execl(path.constData(), path.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (nowMs() - started > 30000) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            std::fprintf(stderr, "%s did not end within 30 s\n", path.constData());
            std::exit(1);
        }
        usleep(1000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", path.constData(), status);
        std::exit(1);
    }
    return {milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), nowMs() - started};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The folders the started program uses, in `home`; the settings and the
// database the program's first start would make, with one login.
bool prepareHome(const QString &home)
{
    const QString runtime = home + "/runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (home + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + "/cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());

    AppSettings settings;
    QString problem;
    if (!settings.load(&problem) || !settings.save(&problem)) {
        std::fprintf(stderr, "settings: %s\n", qPrintable(problem));
        return false;
    }
    QDir().mkpath(QFileInfo(settings.connection.sqliteFile).absolutePath());
    const ConnectResult connected = openConnection(settings.connection);
    if (!connected.ok) {
        std::fprintf(stderr, "database: %s\n", qPrintable(connected.error));
        return false;
    }
    const SchemaCheck made = upgradeSchema(Db_Conn(), buildSchema(), kSchemaVersion, schemaSteps());
    const Outcome login =
        made.ok() ? logon::createFirstLogin(Db_Conn(), {"BENCH", "BENCH USER", "bench1", "bench1"}, settings.scrambleKey)
                  : Outcome::failed(schemaCheckMessage(made));
    Db_Conn().close();
    if (!login) {
        std::fprintf(stderr, "database: %s\n", qPrintable(login.error));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("vanteo");
    QCoreApplication::setApplicationName("vanteo");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString program = VANTEO_PROGRAM;
    const QString bare = VANTEO_BARE_WINDOW;

    QTemporaryDir home;
    if (!home.isValid() || !prepareHome(home.path()))
        return 1;
    qputenv("VANTEO_SPLASH_MS", "0");
    qputenv("VANTEO_QUIT_AFTER_LOGON", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    measure(program);
    measure(bare);
    std::vector<double> programCpu, bareCpu, programWall, bareWall;
    for (int round = 1; round <= rounds; ++round) {
        const Run p = measure(program);
        const Run b = measure(bare);
        programCpu.push_back(p.cpuMs);
        bareCpu.push_back(b.cpuMs);
        programWall.push_back(p.wallMs);
        bareWall.push_back(b.wallMs);
        std::printf("round %2d  program %6.1f ms CPU (%6.1f ms wall)   bare window %6.1f ms CPU (%6.1f ms wall)\n",
                    round, p.cpuMs, p.wallMs, b.cpuMs, b.wallMs);
    }
    const double programMedian = median(programCpu);
    const double bareMedian = median(bareCpu);
    std::printf("median over %d rounds (platform %s):\n", rounds, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  program to the logon painted  %6.1f ms CPU  %6.1f ms wall\n", programMedian, median(programWall));
    std::printf("  bare Qt window painted        %6.1f ms CPU  %6.1f ms wall\n", bareMedian, median(bareWall));
    std::printf("  ratio (CPU)                   %6.2fx\n", programMedian / bareMedian);
    return 0;
}
