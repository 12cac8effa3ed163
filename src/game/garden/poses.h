#pragma once
// The poses of a seated bird: the per-frame dispatch to a pose's keyframes,
// the return to rest, the random choice of the next idle pose and the
// reactions' names. A pose is data: keyframes on the spot's frame counter
// that show a frame of a pose picture and move the worn hat.
#include <string>

#include "game/garden/spot.h"

namespace game {

// The spot's two pose timers.
inline constexpr int kRestPoseTimer = 0;
inline constexpr int kPoseChoiceTimer = 3;

// The rest pose of a stance ("Idle", "S1Idle", "S2Idle"; "Idle" for any other).
std::string pose_rest_for(const std::string& stance);
// The idle pose picked by the draw r in [0, 100] for a stance; `current` for
// a stance that has no idle poses.
std::string pose_choice(const std::string& stance, double r, const std::string& current);
// Whether pose `pose` is played on a toy of stance `stance`.
bool pose_played_for(const std::string& pose, const std::string& stance);
// The reaction pose for a stance: kind "happy", "superhappy" or "sad".
std::string reaction_pose(const std::string& stance, const std::string& kind);
// Starts a reaction on the spot's bird (counters and hat frame to 0).
void scp_start_reaction(obj_bird_spot& self, const std::string& kind);

// One frame of the spot's current pose (the frame counter is already advanced).
void scp_pose_step(obj_bird_spot& self);
// The rest-pose timer ran out: the rest picture, the hat at rest, a new choice delay.
void scp_pose_rest(obj_bird_spot& self);
// The pose-choice timer ran out.
void scp_pose_choose(obj_bird_spot& self);
// Starts a pose timer with a real delay in frames (at least one frame).
void start_pose_timer(obj_bird_spot& self, int timer, double frames);

// The keyframe function of a pose by name; false for an unknown name.
bool scp_anm(obj_bird_spot& self, const std::string& pose);
// The 23 keyframe functions.
void scp_anm_Idle(obj_bird_spot& self);
void scp_anm_IdlePreen(obj_bird_spot& self);
void scp_anm_IdleLookUL(obj_bird_spot& self);
void scp_anm_IdleLookUR(obj_bird_spot& self);
void scp_anm_IdleLookDL(obj_bird_spot& self);
void scp_anm_IdleDance(obj_bird_spot& self);
void scp_anm_IdlePeck(obj_bird_spot& self);
void scp_anm_IdleNap(obj_bird_spot& self);
void scp_anm_ActHappy(obj_bird_spot& self);
void scp_anm_ActSuperHappy(obj_bird_spot& self);
void scp_anm_ActSad(obj_bird_spot& self);
void scp_anm_ActFly(obj_bird_spot& self);
void scp_anm_S1Idle(obj_bird_spot& self);
void scp_anm_S1Happy(obj_bird_spot& self);
void scp_anm_S1Sad(obj_bird_spot& self);
void scp_anm_S1LookUL(obj_bird_spot& self);
void scp_anm_S1LookUR(obj_bird_spot& self);
void scp_anm_S1LookDL(obj_bird_spot& self);
void scp_anm_S2Idle(obj_bird_spot& self);
void scp_anm_S2Happy(obj_bird_spot& self);
void scp_anm_S2Sad(obj_bird_spot& self);
void scp_anm_S2LookUL(obj_bird_spot& self);
void scp_anm_S2LookUR(obj_bird_spot& self);

// Sets the spots' pose hooks (creation, step, frame, timers 0 and 3).
void install_pose_hooks();

}  // namespace game
