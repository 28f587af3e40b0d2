/* A small host. Like the real one, it loads the libraries at run time. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "execctl.h"
#include "jvimport.h"

typedef void (*Function)(void);

#define TEXT_SIZE 1024

#ifdef _WIN32

#include <windows.h>

static Function FindFunction(const char* library, const char* name) {
  HMODULE module = LoadLibraryA(library);
  return module != NULL ? (Function)GetProcAddress(module, name) : NULL;
}

/* On a Japanese Windows the arguments arrive in code page 932. */
static void ToCp932(char* argument, char* text) { snprintf(text, TEXT_SIZE, "%s", argument); }

#else

#include <dlfcn.h>
#include <iconv.h>

static Function FindFunction(const char* library, const char* name) {
  char file[TEXT_SIZE];
  snprintf(file, sizeof file, "lib%s.so", library);
  void* module = dlopen(file, RTLD_NOW);
  return module != NULL ? (Function)dlsym(module, name) : NULL;
}

static void ToCp932(char* argument, char* text) {
  size_t left = strlen(argument) + 1;
  size_t room = TEXT_SIZE;
  iconv_t converter = iconv_open("CP932", "UTF-8");
  if (iconv(converter, &argument, &left, &text, &room) == (size_t)-1) {
    perror("converting an argument to code page 932");
    exit(EXIT_FAILURE);
  }
  iconv_close(converter);
}

#endif

static Function Require(const char* library, const char* name) {
  const Function function = FindFunction(library, name);
  if (function == NULL) {
    fprintf(stderr, "cannot load %s from %s\n", name, library);
    exit(EXIT_FAILURE);
  }
  return function;
}

/* The function, with the type that its header declares. */
#define LOAD(library, name) ((__typeof__(&name))Require(library, #name))

static int Import(char* database, const char* user, const char* file, const char* logBasePath) {
  const JvImportOptions options = {JVIMPORT_LOG_ALL, 1};
  const JvImportNumbering numbering = {JVIMPORT_NUMBER_NEXT, ""};
  JvImportResult result;
  const int code = LOAD("jvimport", R2_DEN_ZEV_HyWrt1)(database, user, file, logBasePath, &options,
                                                       &numbering, 0, NULL, NULL, &result, NULL);
  printf("result %d: %ld lines accepted, %ld rejected\n", code, atol(result.acceptedLines),
         atol(result.rejectedLines));
  return code;
}

static int Start(const char* database, const char* user, const char* menuKind) {
  int16_t client = 0;
  const int code = LOAD("execctl", Check_ExecZEVMenu)(database, user, (int16_t)atoi(menuKind),
                                                      &client, NULL, 1, NULL, NULL);
  if (code == EXECCTL_OK) {
    printf("result %d: registered as client %d\n", code, client);
  } else {
    printf("result %d: %s\n", code, code == EXECCTL_REFUSED ? "refused" : "failed");
  }
  return code;
}

static int End(const char* database, const char* client) {
  const int code =
      LOAD("execctl", Delete_ExecZEVMenu)(database, (int16_t)atoi(client), NULL, 1, NULL);
  printf("result %d: %s\n", code, code == EXECCTL_OK ? "removed" : "failed");
  return code;
}

int main(int argc, char** argv) {
  enum { kMostArguments = 4 };
  static char text[kMostArguments][TEXT_SIZE];
  const int count = argc - 2;
  for (int i = 0; i < count && i < kMostArguments; ++i) ToCp932(argv[i + 2], text[i]);

  int code = -1;
  if (count == 4 && strcmp(argv[1], "import") == 0) {
    code = Import(text[0], text[1], text[2], text[3]);
  } else if (count == 3 && strcmp(argv[1], "start") == 0) {
    code = Start(text[0], text[1], text[2]);
  } else if (count == 2 && strcmp(argv[1], "end") == 0) {
    code = End(text[0], text[1]);
  } else {
    fputs(
        "usage: host import DATABASE USER FILE LOG_BASE_PATH\n"
        "       host start DATABASE USER MENU_KIND\n"
        "       host end DATABASE CLIENT_NUMBER\n",
        stderr);
  }
  return code == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
