#pragma once
// The news read marker "newsCheck.dat": the version whose release notes were
// last opened. The title's News button and the news screen's What's new
// button show the unread mark until this version's notes are read.

namespace game {

// 1 when "newsCheck.dat" exists, loads, and its "version" equals verNo; else 0.
int scp_check_read_update();
// Writes "newsCheck.dat" anew with "version" = verNo.
void scp_save_read_update();

}  // namespace game
