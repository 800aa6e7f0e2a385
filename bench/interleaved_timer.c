/* Times several commands side by side: one run of each in turn, round after round, so that a
 * change in the machine's load or clock speed falls on all of them alike. Prints, for each
 * command, its name and the median, first and third quartile of its wall time in microseconds.
 *
 * usage: interleaved_timer ROUNDS WARMUP -- NAME DIR IN OUT PROGRAM [ARG...] [-- NAME ...]
 *
 * Each command runs in DIR with standard input from IN and standard output to OUT (created or
 * emptied); PROGRAM is run as given, without a shell. A command that fails stops the timing: one
 * that exits with a status other than 0, or than STATUS for a NAME written NAME=STATUS (a plan
 * that finds trouble ends with 1 by design). */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

struct command {
  const char* name;
  const char* dir;
  const char* in;
  const char* out;
  char** argv; /* ends with a null pointer, in place of the next "--" */
  int status;  /* the exit status it ends with when it works */
  double* samples;
};

static double now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e6 + (double)t.tv_nsec / 1e3;
}

static double run_once(const struct command* c) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, c->dir);
  posix_spawn_file_actions_addopen(&actions, 0, c->in, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, c->out, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const double start = now_us();
  pid_t pid;
  const int error = posix_spawn(&pid, c->argv[0], &actions, NULL, c->argv, environ);
  if (error != 0) {
    fprintf(stderr, "interleaved_timer: %s: %s\n", c->argv[0], strerror(error));
    exit(1);
  }
  int status;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      perror("interleaved_timer: waitpid");
      exit(1);
    }
  }
  const double took = now_us() - start;
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != c->status) {
    fprintf(stderr, "interleaved_timer: %s failed (status %d)\n", c->name, status);
    exit(1);
  }
  return took;
}

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a;
  const double y = *(const double*)b;
  return (x > y) - (x < y);
}

static double quantile(const double* sorted, int n, double q) {
  const double at = q * (n - 1);
  const int below = (int)at;
  const double part = at - below;
  return below + 1 < n ? sorted[below] * (1 - part) + sorted[below + 1] * part : sorted[below];
}

int main(int argc, char** argv) {
  if (argc < 4 || strcmp(argv[3], "--") != 0) {
    fprintf(stderr,
            "usage: interleaved_timer ROUNDS WARMUP -- NAME DIR IN OUT PROGRAM [ARG...]"
            " [-- ...]\n");
    return 2;
  }
  const int rounds = atoi(argv[1]);
  const int warmup = atoi(argv[2]);
  if (rounds < 1 || warmup < 0) {
    fprintf(stderr, "interleaved_timer: ROUNDS must be at least 1, WARMUP at least 0\n");
    return 2;
  }
  struct command commands[32];
  int count = 0;
  for (int i = 3; i < argc;) {
    /* argv[i] is "--": a command follows, up to the next "--" or the end. */
    int end = i + 1;
    while (end < argc && strcmp(argv[end], "--") != 0) ++end;
    if (end - i - 1 < 5 || count == 32) {
      fprintf(stderr, "interleaved_timer: each command needs NAME DIR IN OUT PROGRAM\n");
      return 2;
    }
    struct command* c = &commands[count++];
    c->name = argv[i + 1];
    char* equals = strchr(argv[i + 1], '=');
    c->status = 0;
    if (equals != NULL) {
      *equals = '\0';
      c->status = atoi(equals + 1);
    }
    c->dir = argv[i + 2];
    c->in = argv[i + 3];
    c->out = argv[i + 4];
    c->argv = &argv[i + 5];
    c->samples = malloc(sizeof(double) * (size_t)rounds);
    if (c->samples == NULL) {
      perror("interleaved_timer");
      return 1;
    }
    if (end < argc) argv[end] = NULL;
    i = end;
  }
  for (int round = 0; round < warmup + rounds; ++round) {
    /* Each round starts one command further on, so that none always follows the same one. */
    for (int j = 0; j < count; ++j) {
      const int k = (round + j) % count;
      const double took = run_once(&commands[k]);
      if (round >= warmup) commands[k].samples[round - warmup] = took;
    }
  }
  for (int k = 0; k < count; ++k) {
    double* s = commands[k].samples;
    qsort(s, (size_t)rounds, sizeof *s, by_value);
    printf("%s\t%.1f\t%.1f\t%.1f\n", commands[k].name, quantile(s, rounds, 0.5),
           quantile(s, rounds, 0.25), quantile(s, rounds, 0.75));
  }
  return 0;
}
