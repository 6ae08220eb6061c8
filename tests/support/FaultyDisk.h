#pragma once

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

}  // namespace testing_support
