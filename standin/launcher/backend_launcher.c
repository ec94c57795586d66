/*
 * Stand-in backend launcher for development builds. Installed as binaries/backend_launcher.exe
 * beside the program; the program starts it when no process named like it runs. It starts the
 * stand-in services from the repository and creates backend_ready.signal beside the program
 * (the parent folder of its own binaries folder) once they listen, then stays to supervise them:
 * the program finds this process by its executable name on the next start.
 *
 * Built by standin/launcher/install.sh, which compiles in the repository path; the environment
 * variable VELLORAN_REPO_ROOT overrides it.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <libgen.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#ifndef VELLORAN_REPO
#define VELLORAN_REPO "."
#endif

static pid_t child = -1;

/* The stand-ins' control port answers when they already run (started by an earlier launcher). */
static int standins_listen(void) {
  const char *p = getenv("VELLORAN_STANDIN_CONTROL_PORT");
  int port = p && *p ? atoi(p) : 8799;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  struct sockaddr_in a;
  memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_port = htons((unsigned short)port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int up = connect(fd, (struct sockaddr *)&a, sizeof a) == 0;
  close(fd);
  return up;
}

static void forward(int sig) {
  if (child > 0) kill(child, sig);
}

int main(void) {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    fprintf(stderr, "backend_launcher: cannot find own executable\n");
    return 1;
  }
  self[n] = '\0';
  /* <program folder>/binaries/backend_launcher.exe -> <program folder>/backend_ready.signal */
  char bin_dir[PATH_MAX], prog_dir[PATH_MAX], signal_file[PATH_MAX + 32], log_file[PATH_MAX + 32];
  char scratch[PATH_MAX];
  snprintf(bin_dir, sizeof bin_dir, "%s", dirname(self));
  snprintf(scratch, sizeof scratch, "%s", bin_dir);
  snprintf(prog_dir, sizeof prog_dir, "%s", dirname(scratch));
  snprintf(signal_file, sizeof signal_file, "%s/backend_ready.signal", prog_dir);
  snprintf(log_file, sizeof log_file, "%s/backend_launcher.log", prog_dir);

  const char *repo = getenv("VELLORAN_REPO_ROOT");
  if (!repo || !*repo) repo = VELLORAN_REPO;

  if (standins_listen()) {
    int fd = open(signal_file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) close(fd);
    return 0;
  }

  /* Outlive the program and its terminal. */
  setsid();
  signal(SIGHUP, SIG_IGN);

  int log = open(log_file, O_WRONLY | O_CREAT | O_APPEND, 0644);

  child = fork();
  if (child < 0) {
    perror("backend_launcher: fork");
    return 1;
  }
  if (child == 0) {
    if (log >= 0) {
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      close(log);
    }
    if (chdir(repo) != 0) {
      fprintf(stderr, "backend_launcher: cannot enter %s: %s\n", repo, strerror(errno));
      _exit(127);
    }
    execlp("node", "node", "--import", "tsx", "standin/main.ts", "--demo", "--ready-file", signal_file, (char *)NULL);
    fprintf(stderr, "backend_launcher: cannot start node: %s\n", strerror(errno));
    _exit(127);
  }
  if (log >= 0) close(log);

  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = forward;
  sigaction(SIGTERM, &sa, NULL);
  sigaction(SIGINT, &sa, NULL);

  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  /* The services are gone: the signal must not claim otherwise. */
  unlink(signal_file);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
