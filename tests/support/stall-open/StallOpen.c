/* A library shim (LD_PRELOAD) that holds every open and stat of one file, as a music folder on
 * a network share that went away does. It holds only while the file ZELVORA_STALL_ARM exists,
 * so that a scan can read the file first, and lets each held call go on once the file
 * ZELVORA_STALL_RELEASE exists. Each hold that begins appends "held PATH" to ZELVORA_STALL_LOG,
 * and "released" when it ends.
 *
 *   ZELVORA_STALL_PATH=/abs/file ZELVORA_STALL_ARM=/abs/armed ZELVORA_STALL_RELEASE=/abs/go
 *   ZELVORA_STALL_LOG=/abs/stall.log LD_PRELOAD=libzelvora_stall_open.so PROGRAM ... */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

/* Whether a file exists, asked of the kernel straight, past every function held here. */
static int Present(const char* path) {
    struct stat st;
    return path && *path && syscall(SYS_newfstatat, AT_FDCWD, path, &st, 0) == 0;
}

static void Log(const char* line) {
    const char* log = getenv("ZELVORA_STALL_LOG");
    if (!log || !*log) return;
    int fd = (int)syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    (void)!write(fd, line, strlen(line));
    close(fd);
}

static int Held(const char* path) {
    const char* held = getenv("ZELVORA_STALL_PATH");
    return path && held && *held && strcmp(path, held) == 0 && Present(getenv("ZELVORA_STALL_ARM"));
}

/* Holds the call while the file is held. */
static void Hold(const char* path) {
    if (!Held(path)) return;
    char line[4200];
    snprintf(line, sizeof line, "held %s\n", path);
    Log(line);
    const int saved = errno;
    const struct timespec slice = {0, 10 * 1000 * 1000};
    while (!Present(getenv("ZELVORA_STALL_RELEASE"))) nanosleep(&slice, NULL);
    errno = saved;
    Log("released\n");
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static mode_t ModeOf(int flags, va_list ap) {
    return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? (mode_t)va_arg(ap, int) : 0;
}

int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = ModeOf(flags, ap);
    va_end(ap);
    Hold(path);
    return NEXT(open)(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = ModeOf(flags, ap);
    va_end(ap);
    Hold(path);
    return NEXT(open64)(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = ModeOf(flags, ap);
    va_end(ap);
    Hold(path);
    return NEXT(openat)(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = ModeOf(flags, ap);
    va_end(ap);
    Hold(path);
    return NEXT(openat64)(dir, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) {
    Hold(path);
    return NEXT(fopen)(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    Hold(path);
    return NEXT(fopen64)(path, mode);
}

int stat(const char* path, struct stat* st) {
    Hold(path);
    return NEXT(stat)(path, st);
}

int stat64(const char* path, struct stat64* st) {
    Hold(path);
    return NEXT(stat64)(path, st);
}

int lstat(const char* path, struct stat* st) {
    Hold(path);
    return NEXT(lstat)(path, st);
}

int lstat64(const char* path, struct stat64* st) {
    Hold(path);
    return NEXT(lstat64)(path, st);
}

int fstatat(int dir, const char* path, struct stat* st, int flags) {
    Hold(path);
    return NEXT(fstatat)(dir, path, st, flags);
}

int fstatat64(int dir, const char* path, struct stat64* st, int flags) {
    Hold(path);
    return NEXT(fstatat64)(dir, path, st, flags);
}

int statx(int dir, const char* path, int flags, unsigned int mask, struct statx* st) {
    Hold(path);
    return NEXT(statx)(dir, path, flags, mask, st);
}

int access(const char* path, int mode) {
    Hold(path);
    return NEXT(access)(path, mode);
}
