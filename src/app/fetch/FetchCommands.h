#pragma once

#include "app/fetch/FetchState.h"

namespace zefa {

struct Session;

// The real-time fetches of the loaded day. Each runs through the session's fetch queue, so that
// one JV-Link stream is open at a time; a command that finds no day or no race does nothing.

// "速報ｵｯｽﾞ": the latest odds of every bet type of the race on show, then its analysis and display.
void sokuhoOddsBtnClick(Session& session);
// "朝ｵｯｽﾞ": the same into the morning odds file.
void asaOddsBtnClick(Session& session);
// "1日分の全オッズを一括取得" and "1日分の全朝オッズを一括取得": each race of the race list in
// turn is put on show and fetched, without message boxes. Without a day: a beep and a message.
void n1O1Click(Session& session);
void n1A1Click(Session& session);
// "ｵｯｽﾞ取得（自動）" and "ｵｯｽﾞ取得朝（自動）": the races of the odds or morning fetch list, each
// analysed after its fetch (also when it failed); the race on show is shown again when it was fetched.
void ozGetLoopBtnClick(Session& session);
void ozGetLoopAsaBtnClick(Session& session);
// "結果情報": the day's results into the race, runner and payout files, then the payout reading.
void kekkaGetBtnClick(Session& session);
// "変更情報": the day's post-time changes into the change file, then the change reading.
void getKaisaiBtnClick(Session& session);

// Runs a fetch through the queue.
void requestFetch(Session& session, FetchKind kind);

} // namespace zefa
