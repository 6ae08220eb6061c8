/*
 * Puts a layer between SQLite and its default file system that can fail writes, cut off the open
 * files or kill the process at a chosen write point. Write, Truncate and Sync ask Pass, which
 * counts the point and decides its fate; Open and Delete consult the paths of dead files, so a
 * cut-off connection cannot carry on through a new file. Other file calls are forwarded. The state
 * is one process-wide Disk guarded by its mutex, and Install has to run before the databases to be
 * tested are opened.
 */
#include "tests/support/FaultyDisk.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Console.h"

namespace testing_support {
namespace {

// The wrapper's file: SQLite allocates szOsFile bytes, the real file follows at kRealOffset.
struct File {
    // Has to stay the first member: SQLite knows the file by this address, and the casts back to
    // File rely on it.
    sqlite3_file base;
    // Points into the same allocation, so it is not freed separately.
    sqlite3_file* real;
    const char* name;  // valid until the file is closed; null for temporary files
    bool dead;
};

// Rounds up to a multiple of 16 to keep the real file's structure aligned: a size of 40 gives 55
// with the low four bits cleared, which is 48.
constexpr std::size_t kRealOffset = (sizeof(File) + 15) & ~std::size_t(15);

// dieAt and killAt are absolute write point numbers, with 0 for off, while failOpens counts down
// the opens still to be refused.
struct Disk {
    std::mutex mutex;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    int writePoints = 0;
    int failCode = SQLITE_OK;
    int dieAt = 0;
    int killAt = 0;
    int failOpens = 0;
    bool died = false;
    // Points into memory that SQLite owns, so Close has to take a file out before that memory is
    // released.
    std::vector<File*> open;
    // Paths of files that died, while any of them is still open.
    std::set<std::string> deadPaths;
    int deadOpen = 0;
};

Disk& TheDisk() {
    static Disk disk;
    return disk;
}

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// Decides whether a write point goes through; otherwise sets the code it fails with.
bool Pass(File* file, int failure, int& code) {
    Disk& disk = TheDisk();
    std::lock_guard lock(disk.mutex);
    // Checked before counting, so the attempts of a dead connection to clean up do not move the
    // write point numbers.
    if (file->dead) {
        code = failure;
        return false;
    }
    int point = ++disk.writePoints;
    // SIGKILL cannot be caught, so no destructor or rollback runs and the files stay as the
    // earlier writes left them.
    if (disk.killAt > 0 && point >= disk.killAt) {
        ::kill(::getpid(), SIGKILL);
    }
    if (disk.dieAt > 0 && point >= disk.dieAt) {
        // Disarmed after one use: what is open now dies, but a connection opened afterwards on
        // other files can write.
        disk.dieAt = 0;
        disk.died = true;
        // The cut takes the database and its journal together, not just the file being written, as
        // a loss of power would.
        for (File* open : disk.open) {
            if (!open->dead) {
                open->dead = true;
                ++disk.deadOpen;
                if (open->name != nullptr) {
                    disk.deadPaths.insert(open->name);
                }
            }
        }
        code = failure;
        return false;
    }
    if (disk.failCode != SQLITE_OK) {
        // The chosen code replaces just the write error. With SQLITE_FULL, a write reports
        // SQLITE_FULL while a sync still reports SQLITE_IOERR_FSYNC.
        code = failure == SQLITE_IOERR_WRITE ? disk.failCode : failure;
        return false;
    }
    return true;
}

int Close(sqlite3_file* file) {
    auto* own = reinterpret_cast<File*>(file);
    {
        Disk& disk = TheDisk();
        std::lock_guard lock(disk.mutex);
        std::erase(disk.open, own);
        // Once the last dead file is closed, its connection can do no more harm, and the same
        // paths may be opened again as after a restart.
        if (own->dead && --disk.deadOpen == 0) {
            disk.deadPaths.clear();
        }
    }
    // The real file is closed even when dead, which releases its descriptor and locks for whoever
    // opens the database next.
    return own->real->pMethods->xClose(own->real);
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // Reads do not go through Pass, so they are not counted and still work on a dead file.
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    int code = SQLITE_OK;
    if (!Pass(reinterpret_cast<File*>(file), SQLITE_IOERR_WRITE, code)) {
        return code;
    }
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    int code = SQLITE_OK;
    if (!Pass(reinterpret_cast<File*>(file), SQLITE_IOERR_TRUNCATE, code)) {
        return code;
    }
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    int code = SQLITE_OK;
    if (!Pass(reinterpret_cast<File*>(file), SQLITE_IOERR_FSYNC, code)) {
        return code;
    }
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* result) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}

int FileControl(sqlite3_file* file, int op, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, page);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// Version 3 tells SQLite that the shared-memory and fetch entries are present. The entries follow
// the order of SQLite's structure, and the wrappers forward without checking, so the real layer
// has to provide them too.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    Disk& disk = TheDisk();
    auto* own = reinterpret_cast<File*>(file);
    // SQLite does not call xClose on a file without methods, so an open that fails below must
    // leave this null; it is set once the file is in the open list.
    own->base.pMethods = nullptr;
    own->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
    own->name = name;
    own->dead = false;
    {
        std::lock_guard lock(disk.mutex);
        // Refusals are spent on main database files alone, so opening a journal does not use one
        // up.
        if (disk.failOpens > 0 && (flags & SQLITE_OPEN_MAIN_DB) != 0) {
            --disk.failOpens;
            return SQLITE_CANTOPEN;
        }
    }
    int code = disk.real->xOpen(disk.real, name, own->real, flags, outFlags);
    if (code != SQLITE_OK) {
        return code;
    }
    std::lock_guard lock(disk.mutex);
    // The dead connection may still open files of its own (a journal); they take nothing either.
    if (name != nullptr && disk.deadPaths.count(name) != 0) {
        own->dead = true;
        ++disk.deadOpen;
    }
    disk.open.push_back(own);
    own->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    Disk& disk = TheDisk();
    {
        std::lock_guard lock(disk.mutex);
        // In SQLite's default journal mode, deleting the journal commits the transaction. A dead
        // connection must not manage that, or recovery would lose what it needs to roll back.
        if (disk.deadPaths.count(name) != 0) {
            return SQLITE_IOERR_DELETE;
        }
    }
    return disk.real->xDelete(disk.real, name, syncFolder);
}

}  // namespace

void FaultyDisk::Install() {
    Disk& disk = TheDisk();
    std::lock_guard lock(disk.mutex);
    // After the first call the default layer is this one, so a second pass would make it its own
    // real layer and its calls would recurse without end.
    if (disk.real != nullptr) {
        return;
    }
    disk.real = sqlite3_vfs_find(nullptr);
    // The real layer's other calls ignore which layer they were called through.
    disk.vfs = *disk.real;
    disk.vfs.pNext = nullptr;
    disk.vfs.zName = "airtime-faulty-disk";
    // SQLite allocates this much per file, enough for the wrapper, its padding and the real
    // layer's own structure.
    disk.vfs.szOsFile = static_cast<int>(kRealOffset) + disk.real->szOsFile;
    disk.vfs.xOpen = Open;
    disk.vfs.xDelete = Delete;
    // The 1 makes this the default layer, so later connections use it without naming it; those
    // already open keep the old one.
    sqlite3_vfs_register(&disk.vfs, 1);
}

// Clears counters and settings but leaves dead files dead, so a connection cut off earlier cannot
// resume writing after a reset.
void FaultyDisk::Reset() {
    Disk& disk = TheDisk();
    std::lock_guard lock(disk.mutex);
    disk.writePoints = 0;
    disk.failCode = SQLITE_OK;
    disk.dieAt = 0;
    disk.killAt = 0;
    disk.failOpens = 0;
    disk.died = false;
}

void FaultyDisk::FailWrites(int code) {
    Disk& disk = TheDisk();
    std::lock_guard lock(disk.mutex);
    // Stays in force for later write points until Reset or a call with SQLITE_OK.
    disk.failCode = code;
}

void FaultyDisk::DieAtWritePoint(int point) {
    Disk& disk = TheDisk();
    std::lock_guard lock(disk.mutex);
    // Counts from now: with 4 points passed and an argument of 3, points 5 and 6 go through and
    // point 7 fails.
    disk.dieAt = disk.writePoints + point;
}

void FaultyDisk::KillAtWritePoint(int point) {
    Disk& disk = TheDisk();
    std::lock_guard lock(disk.mutex);
    disk.killAt = disk.writePoints + point;
}

void FaultyDisk::FailOpens(int count) {
    Disk& disk = TheDisk();
    std::lock_guard lock(disk.mutex);
    disk.failOpens = count;
}

int FaultyDisk::WritePoints() {
    Disk& disk = TheDisk();
    std::lock_guard lock(disk.mutex);
    return disk.writePoints;
}

bool FaultyDisk::Died() {
    Disk& disk = TheDisk();
    std::lock_guard lock(disk.mutex);
    return disk.died;
}

// Repeats the scenario with the cut one write point later until a run finishes without reaching
// it. For an act with 5 write points, runs 1 to 5 die, run 6 survives and is checked with false,
// and the result is 5. A result equal to the limit means no run survived. The act should close its
// database, since dead paths stay blocked until their files are closed.
int AtEveryWritePoint(const std::function<void()>& prepare, const std::function<void()>& act,
                      const std::function<void(bool died)>& check, int limit) {
    FaultyDisk::Install();
    engine::Console::SetEcho(false);
    int died = 0;
    for (int point = 1; point <= limit; ++point) {
        SCOPED_TRACE(::testing::Message() << "killed at write point " << point);
        FaultyDisk::Reset();
        prepare();
        // Drops what prepare counted or armed, so the act starts from a working disk.
        FaultyDisk::Reset();
        FaultyDisk::DieAtWritePoint(point);
        act();
        // Read before the reset below, which clears the flag; the check then runs with writes
        // working again.
        const bool dead = FaultyDisk::Died();
        FaultyDisk::Reset();
        check(dead);
        if (!dead) {
            break;
        }
        ++died;
    }
    FaultyDisk::Reset();
    engine::Console::SetEcho(true);
    return died;
}

}  // namespace testing_support
