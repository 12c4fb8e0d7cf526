#pragma once

// Registers the template of the screens that the test provider shows in place of advertisements.
void RegisterTestAdScreens();
