/* The least a program can do for a holiday swap run, as a yardstick for its time: learn today's
 * local date, read the three setup files and the day's two screens, take the board lock, and put each target in place with
 * its credit line through a temporary that reaches the disk before its rename. No names are
 * matched, no file is checked, no line end is mended and nothing is drawn on the console; a
 * failed system call ends it with status 1, so that a timer never times a broken run.
 *
 * usage: job_floor SCREEN_STEM BOARD_DIR TARGET_STEM     (in the setup directory)
 * e.g.   job_floor HOL/xmas BOARD WELCOME  reads HOL/xmas.BBS and HOL/xmas.SCR and writes
 *        BOARD/WELCOME.BBS and BOARD/WELCOME.SCR. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

enum { kScreenRoom = 1 << 20 };

static const char* const kSetupFiles[] = {"TALACT.CFG", "ONOFF.LST", "ADDHOL.LST"};
static const char* const kExtensions[] = {".BBS", ".SCR"};
static const char* const kCredits[] = {
    "@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet",
    "\x1b[0;1m@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet"};

static char setup[kScreenRoom];
static char screens[2][kScreenRoom];

static void fail(const char* what) {
  perror(what);
  exit(1);
}

/* The whole file at `path` into `into`; its size. */
static size_t slurp(const char* path, char* into) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(path);
  size_t have = 0;
  for (;;) {
    const ssize_t got = read(fd, into + have, kScreenRoom - have);
    if (got < 0) fail(path);
    if (got == 0) break;
    have += (size_t)got;
    if (have == kScreenRoom) {
      fprintf(stderr, "%s: larger than the floor reads\n", path);
      exit(1);
    }
  }
  close(fd);
  return have;
}

/* Where the second line of `screen` starts: past the first CR LF, CR or LF. */
static size_t second_line(const char* screen, size_t size) {
  size_t i = 0;
  while (i < size && screen[i] != '\r' && screen[i] != '\n') ++i;
  if (i + 1 < size && screen[i] == '\r' && screen[i + 1] == '\n') return i + 2;
  return i < size ? i + 1 : i;
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: job_floor SCREEN_STEM BOARD_DIR TARGET_STEM\n");
    return 2;
  }
  /* The date picks the day's screens; the floor takes it as the program does, in local time. */
  const time_t now = time(NULL);
  struct tm today;
  if (localtime_r(&now, &today) == NULL) fail("localtime");
  for (size_t i = 0; i < sizeof kSetupFiles / sizeof kSetupFiles[0]; ++i) {
    slurp(kSetupFiles[i], setup);
  }
  size_t sizes[2];
  for (int t = 0; t < 2; ++t) {
    char path[4096];
    snprintf(path, sizeof path, "%s%s", argv[1], kExtensions[t]);
    sizes[t] = slurp(path, screens[t]);
  }

  const int board = open(argv[2], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (board < 0) fail(argv[2]);
  if (flock(board, LOCK_EX) != 0) fail(argv[2]);
  char temporaries[2][64];
  for (int t = 0; t < 2; ++t) {
    snprintf(temporaries[t], sizeof temporaries[t], ".job-floor-%d", t);
    const int fd = openat(board, temporaries[t], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fail(temporaries[t]);
    const size_t rest = second_line(screens[t], sizes[t]);
    struct iovec parts[3] = {{(void*)kCredits[t], strlen(kCredits[t])},
                             {(void*)"\r\n", 2},
                             {screens[t] + rest, sizes[t] - rest}};
    const ssize_t whole = (ssize_t)(parts[0].iov_len + parts[1].iov_len + parts[2].iov_len);
    if (writev(fd, parts, 3) != whole) fail(temporaries[t]);
    if (fdatasync(fd) != 0 || close(fd) != 0) fail(temporaries[t]);
  }
  for (int t = 0; t < 2; ++t) {
    char target[4096];
    snprintf(target, sizeof target, "%s%s", argv[3], kExtensions[t]);
    if (renameat(board, temporaries[t], board, target) != 0) fail(target);
  }
  if (fsync(board) != 0) fail(argv[2]);
  close(board); /* and with it the lock */

  static const char kDone[] = "#1 DONE, #2 DONE.\n";
  if (write(1, kDone, sizeof kDone - 1) < 0) fail("standard output");
  return 0;
}
