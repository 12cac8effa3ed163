#pragma once
// The save writer: files of progress written off the game thread.
//
// During a frame, saves are queued; at the end of the frame the newest bytes
// of each file queued in it become one batch, handed to a worker thread (or,
// unthreaded, written there and then). A file whose bytes did not change
// since they were last written is not written again, so a loop that saves one
// file many times in a frame writes it once.
//
// Durability is the one of an atomic write: every file is written to a
// temporary file, flushed to disk and renamed over the old one. A batch of
// several files is all or nothing: the new files are written beside the old
// ones, a journal naming them is written (the moment the batch counts as
// saved), then they are renamed into place. A crash leaves each batch whole
// or not begun once recover_saves has run, as the next start does: a journal
// left behind is carried out, new files without one are dropped. So a
// purchase and its payment, saved in one frame, land together.
//
// Saves made outside a frame are written at once, on the calling thread.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace eng {

// Queues the bytes of file `name` (in a frame) or writes them at once
// (outside one). False only when an immediate write failed; `error` says why.
bool queue_save(const std::string& name, std::string bytes, std::string* error = nullptr);
// Frame control, called by the world's loop: a frame begins; a frame ends
// (its queued files go as one batch).
void saves_frame_begin();
void saves_frame_end();
// Hands over what is queued and waits until every batch is on disk. The
// game's end and a change of save area call it, so nothing waits that needn't.
void wait_for_saves();
// The newest bytes of file `name` that are saved but maybe not yet on disk
// (queued in this frame, handed over, or being written), or nothing when no
// save of it is on its way. A read answers from these instead of waiting.
std::optional<std::string> pending_save(const std::string& name);
// Whether batches are written on a worker thread (the game's run loop) or
// at the end of their frame on the game thread (tests; the default).
void set_saves_threaded(bool on);
// Completes or drops a batch a crash interrupted; called when the save area is set.
void recover_saves();
// Forgets what was written (the save area changed or was wiped).
void forget_saves();
// Times the file `name` was written by the writer since the process started
// (tests and benchmarks read it).
size_t save_writes(const std::string& name);
// Called on the game thread when a batch's file could not be written.
void set_save_failed_handler(std::function<void(const std::string& name, const std::string& error)> f);

}  // namespace eng
