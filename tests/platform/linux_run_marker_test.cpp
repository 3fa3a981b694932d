#include "platform/linux/linux_run_marker.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_kalamo.h"

namespace kalamo::test {
namespace {

// A marker is left by a run only when that run is gone: one still running (here another
// marker object of this process, whose lock conflicts all the same) is never taken.
TEST(LinuxRunMarker, OnlyTheMarkersOfDeadRunsAreTakenAndEachOnlyOnce) {
    TempDir dir;
    LinuxRunMarker running;
    ASSERT_TRUE(running.begin(dir.path()));
    running.note("still writing");

    // A run killed outright: a child that marks itself and dies without ending.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LinuxRunMarker doomed;
        doomed.begin(dir.path());
        doomed.note("killed while writing");
        _exit(0);  // no destructor runs, as under SIGKILL
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    Spit(dir.file("someone.txt"), "not a marker");

    LinuxRunMarker nextStart;
    EXPECT_EQ(nextStart.takeAbandoned(dir.path()),
              std::vector<std::string>{"killed while writing"});
    EXPECT_TRUE(nextStart.takeAbandoned(dir.path()).empty());
    EXPECT_EQ(FilesIn(dir.path()).size(), 2u);  // the running marker and the stranger

    running.end();
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"someone.txt"});
    EXPECT_TRUE(nextStart.takeAbandoned(dir.path()).empty());
}

}  // namespace
}  // namespace kalamo::test
