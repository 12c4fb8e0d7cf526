#include "content/content.h"

void RegisterContent() {}
