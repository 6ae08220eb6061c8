#pragma once

#include <functional>

namespace testing_support {

// SQLite's own file layer, wrapped so that tests can make the settings store's disk fail. It is
// installed once per process as SQLite's default layer, so every database opened afterwards
// goes through it; until a fault is armed it only counts.
//
// A write point is one write, truncate or sync of any database file (main file, write-ahead log,
// journal). Killing or failing "at" a write point happens just before it reaches the disk.
class FaultyDisk {
public:
    static void Install();

    // A healthy disk again and a count from 0. Files that died stay dead until they are closed.
    static void Reset();
    // Every write point fails: writes with `code` (SQLITE_FULL, SQLITE_IOERR_WRITE), truncates
    // and syncs with the matching I/O error, until Reset.
    static void FailWrites(int code);
    // From write point `point` (1 is the next one) on, the files open at that moment take nothing
    // more, as if the process had been killed there: whatever the connection does afterwards
    // never reaches the disk. Once those files are closed, opening them again gives healthy
    // files, as a relaunch would.
    static void DieAtWritePoint(int point);
    // The process kills itself with SIGKILL just before write point `point`.
    static void KillAtWritePoint(int point);
    // The next `count` opens of a main database file fail as if the file could not be opened.
    static void FailOpens(int count);

    static int WritePoints();
    // Whether an armed DieAtWritePoint was reached.
    static bool Died();
};

// Plays the game being killed at each write point of one act, in process: for point 1, 2, ...
// `prepare` brings a fresh game to the moment before the act, the disk is set to die at that
// write point, `act` runs, and `check` is told whether the disk died; it relaunches and looks at
// what was kept. The rounds end with the first one in which the act finishes before the point,
// which `check` sees on a healthy disk. Returns the number of rounds in which the disk died.
// The console echo is off meanwhile: a dying store reports what it could not write.
int AtEveryWritePoint(const std::function<void()>& prepare, const std::function<void()>& act,
                      const std::function<void(bool died)>& check, int limit = 200);

}  // namespace testing_support
