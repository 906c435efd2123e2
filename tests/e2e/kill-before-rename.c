/* Preloaded into a Wine process, ends the process with SIGKILL the moment it pushes to
 * the disk a file named as the program's temporary files are ("<name>.~<parts>.tmp"):
 * its bytes are written, its rename hasn't happened. Wine's file layer calls the C
 * library's fsync for FlushFileBuffers in the program's own process.
 *
 * Built for i386 without any header or start file, which a machine with only the
 * 32-bit C library installed lacks: the few functions are declared here. */
typedef unsigned int size_t;
int readlink(const char* path, char* buffer, size_t size);
int kill(int process, int signal);
int getpid(void);
void* dlsym(void* library, const char* name);
#define RTLD_NEXT ((void*)-1l)
#define SIGKILL 9

static int isTemporary(int descriptor) {
    char link[32] = "/proc/self/fd/";
    char digits[12];
    int count = 0, at = 14;
    do {
        digits[count++] = (char)('0' + descriptor % 10);
        descriptor /= 10;
    } while (descriptor);
    while (count)
        link[at++] = digits[--count];
    link[at] = 0;
    char name[4096];
    const int length = readlink(link, name, sizeof name - 1);
    if (length < 6)
        return 0;
    int marked = 0;
    for (int k = 0; k + 1 < length; ++k)
        marked |= name[k] == '.' && name[k + 1] == '~';
    return marked && name[length - 4] == '.' && name[length - 3] == 't' && name[length - 2] == 'm' &&
           name[length - 1] == 'p';
}

static int pass(const char* function, int descriptor) {
    if (isTemporary(descriptor))
        kill(getpid(), SIGKILL);
    int (*next)(int) = (int (*)(int))dlsym(RTLD_NEXT, function);
    return next(descriptor);
}

int fsync(int descriptor) {
    return pass("fsync", descriptor);
}

int fdatasync(int descriptor) {
    return pass("fdatasync", descriptor);
}
