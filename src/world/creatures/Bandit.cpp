#include "world/creatures/Bandit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/UnitData.h"
#include "world/appearance/FleshDrop.h"
#include "world/combat/BattleManager.h"
#include "world/combat/ClipPick.h"
#include "world/combat/CombatTexts.h"
#include "world/AnimatorParameters.h"
#include "world/combat/CombatRecords.h"
#include "world/creatures/CreatureAnimTexts.h"
#include "world/creatures/Options.h"
#include "world/player/LocalPlayerCamera.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using A = CreatureAnimTexts;
using AIRole = CustomComponents::AIRole;

constexpr float kSwingEnergy = 10;
constexpr float kSwingReach = 2.8f;
constexpr float kBlockReach = 6;
constexpr float kBlockEnergy = 40;
constexpr float kLowEnergy = 40;
constexpr float kBlockCost = 35;
constexpr int kLimbs = 9;
constexpr int kLimbRedraws = 20;

using Anim = AnimatorParameters;

LocalPlayerMovement* Player() { return LocalPlayerMovement::instance.get(); }

engine::GameObject* PlayerModel() {
    LocalPlayerMovement* player = Player();
    return player ? player->skin.get() : nullptr;
}

bool ShootStance() {
    LocalPlayerMovement* player = Player();
    return player && player->shootStance;
}

void Show(engine::Component* part, bool shown) {
    if (part && part->gameObject()) part->gameObject()->SetActive(shown);
}

void PlayEffect(const std::vector<engine::AudioClipHandle> ManagerSound::*list, int channel) {
    ManagerSound* sound = ManagerSound::instance.get();
    if (!sound) return;
    if (const engine::AudioClipHandle* clip = PickClip(sound->*list, 0)) sound->PlayEffect(*clip, channel);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool Bandit::Dead() const {
    const Options* o = options.get();
    return o && o->isDead;
}

engine::NavMeshAgent* Bandit::Agent() const {
    Options* o = options.get();
    engine::NavMeshAgent* agent = o ? o->agent.get() : nullptr;
    return agent ? agent : GetComponent<engine::NavMeshAgent>();
}

void Bandit::Head(engine::Vector3 point) const {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetDestination(point);
}

void Bandit::ResetPath() const {
    if (engine::NavMeshAgent* agent = Agent()) agent->ResetPath();
}

void Bandit::Face(engine::Vector3 point) const {
    engine::Vector3 level = point;
    level.y = transform()->position().y;
    if (engine::Vector3::Distance(level, transform()->position()) > 0) transform()->LookAt(level);
}

void Bandit::MoveTowards(engine::Vector3 point, float fraction) const {
    transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), point, fraction));
}

void Bandit::StopTrail() const {
    if (engine::TrailRenderer* trail = swordTrail.get()) {
        trail->Clear();
        trail->SetEnabled(false);
        trail->emitting = false;
    }
}

void Bandit::Start() {
    Initialize();
    target = PlayerModel();
    if (engine::GameObject* sword = effectSword.get()) sword->SetActive(true);
}

void Bandit::Initialize() {
    if (!options) options = GetComponent<Options>();
    if (!animator) animator = GetComponent<engine::Animator>();
    Options* o = options.get();
    if (o && !attackCollider) attackCollider = o->attackCollider;
    const UnitData* config = o ? o->config.get() : nullptr;
    if (!config) return;
    health = config->health;
    energy = config->energy;
    decayTime = config->decay;
    if (engine::NavMeshAgent* agent = Agent()) agent->speed = config->walkSpeed;
    o->attack_speed_multiplier = config->attackSpeed;
    o->stun_resistance = config->resistance;
    agroRadius = config->radius;
}

void Bandit::UpdateData() {
    Options* o = options.get();
    if (!o) return;
    if (!o->isStun) CheckDistanceOnline();
    if (o->isDead) return;
    engine::GameObject* model = PlayerModel();
    engine::GameObject* body = o->skin.get() ? o->skin.get() : gameObject();
    o->isActive = model && engine::Vector3::Distance(body->transform()->position(), model->transform()->position()) <=
                               3 * agroRadius;
}

void Bandit::ReleaseBlock() {
    Options* o = options.get();
    if (o) o->isBlock = false;
    const Anim anim{animator.get()};
    anim.Bool(A::kAimMove, true);
    anim.Bool(A::kBlock, false);
    anim.Bool(A::kBaseMove, false);
    blockCount = 1;
    blockCooldown = 0;
    if (engine::ParticleSystem* spark = effectBlock.get()) {
        Show(spark, false);
        spark->Stop();
    }
    lockMove = false;
}

void Bandit::CheckDistanceOnline() {
    Options* o = options.get();
    engine::GameObject* model = PlayerModel();
    if (!o || !o->config) return;
    const engine::Vector3 own = transform()->position();
    if (!model || !(engine::Vector3::Distance(own, model->transform()->position()) < agroRadius)) {
        agroCurrentTime = 0;
        return;
    }
    if (lockMove) return;
    const UnitType type = o->config->typeUnit;
    if (type == UnitType::Agressive) {
        target = model;
        agroCurrentTime += 1;
        statFollowTimeCurrent += 1;
        if (agroCurrentTime < agroTimer) {
            if (agroCurrentTime >= agroTimer - 0.02f) Anim{animator.get()}.Trigger(A::kInAim);
            return;
        }
    } else if (type == UnitType::Neutral) {
        statFollowTimeCurrent += 1;
        if (agroCurrentTime < agroTimer) return;
    } else {
        return;
    }

    BattleManager* battle = BattleManager::instance.get();
    if (role == AIRole::Afk) {
        role = AIRole::Fighter;
        if (battle) battle->aiList.emplace_back(gameObject());
    }
    engine::GameObject* foe = target.get();
    const float toTarget = foe ? engine::Vector3::Distance(own, foe->transform()->position()) : 1e9f;
    if ((toTarget >= kBlockReach || blockCooldown < 0 || blockCount <= 0) && !o->isAttack && !o->isDamaged && !o->isDead) {
        ReleaseBlock();
        if (attackCooldown < 0) returnToDistance = false;
    }
    if (o->isBlock) return;
    if (type == UnitType::Agressive && o->isDamaged) return;

    const Anim anim{animator.get()};
    engine::GameObject* opponent = atargetObj.get();
    if (statFollowTime <= statFollowTimeCurrent && !o->isAttack && attackCooldown < 0) {
        anim.Bool(A::kAimMove, true);
        anim.Bool(A::kBaseMove, false);
        if (foe) {
            Head(foe->transform()->position());
            if (toTarget < kSwingReach) {
                atargetObj = foe;
                Attack();
                returnToDistance = true;
                moveToPoint = transform()->position();
            }
        }
    } else if (attackCooldown > 0 && !o->isAttack && !o->isDamaged && opponent &&
               engine::Vector3::Distance(own, moveToPoint) < 3.3f) {
        const float a = engine::Random::Range(-10.0f, 10.0f);
        const float b = engine::Random::Range(-10.0f, 10.0f);
        moveToAnimation = engine::Vector3(a, 0, b);
        moveToPoint = opponent->transform()->position() + moveToAnimation;
        Head(moveToPoint);
        statFollowTimeCurrent = 0;
    }
    if (statFollowTime > statFollowTimeCurrent) {
        statFollowTime = engine::Random::Range(2.5f, 6.0f);
        opponent = atargetObj.get();
        if (opponent && engine::Vector3::Distance(transform()->position(), moveToPoint) < 1.6f) {
            const float a = engine::Random::Range(-6.0f, 6.0f);
            const float b = engine::Random::Range(-6.0f, 6.0f);
            moveToPoint = opponent->transform()->position() + engine::Vector3(a, 0, b);
            Head(moveToPoint);
        }
    }
}

void Bandit::Attack() {
    Options* o = options.get();
    // A corpse never swings.
    if (!o || o->isDead || o->isDamaged || energy <= kSwingEnergy) return;
    o->attackPermanentEnd = false;
    o->isAttack = true;
    o->isDamaged = false;
    energy -= kSwingEnergy;
    timeEvadeCurrent = timeEvade * 2.5f;
    if (engine::GameObject* opponent = atargetObj.get()) saveDirectionAttack = opponent->transform()->position();
    const Anim anim{animator.get()};
    anim.Bool(A::kAttack, true);
    if (engine::GameObject* marker = orientation[0].get()) saveOrientation = marker->transform()->position();
    anim.Float(A::kBaseSpeed, 0);
    anim.Bool(A::kAimMove, false);
    if (engine::Animator* a = animator.get()) a->StartRecording(100);
}

void Bandit::Update() {
    Options* o = options.get();
    if (!o || !o->isActive) return;
    const float dt = engine::Time::deltaTime();
    eulers = transform()->localEulerAngles();
    if (refreshStatus > 0) {
        refreshStatus -= dt;
    } else {
        const float most = o->config ? o->config->energy : energy;
        energy = std::min(energy + 2, most);
        refreshStatus = 1;
        blockCooldown -= 1;
        CheckBlock();
        CheckRole();
    }
    if (o->isStun) {
        Stun();
        return;
    }
    if (lockMove) return;

    const Anim anim{animator.get()};
    engine::Animator* a = animator.get();
    if (a && anim.GetBool(A::kAttack)) {
        if (a->recorderStopTime() > 0.9f) {
            a->StopRecording();
            if (engine::GameObject* sword = attackCollider.get()) sword->SetActive(false);
        } else if (a->recorderStopTime() > 0.8f && !o->attackPermanentEnd) {
            if (engine::GameObject* marker = orientation[0].get()) MoveTowards(marker->transform()->position(), 0.1f);
            if (engine::GameObject* sword = attackCollider.get()) sword->SetActive(true);
        }
    }
    if (!o->isDead && o->isAttack) {
        if (engine::GameObject* marker = orientation[0].get()) Face(marker->transform()->position());
        timeEvadeCurrent -= dt;
        engine::TrailRenderer* trail = swordTrail.get();
        if (timeEvadeCurrent <= 0) {
            o->isAttack = false;
            attackCooldown = engine::Random::Range(0.5f, 1.0f);
            timeEvadeCurrent = 0;
            if (trail) {
                trail->SetEnabled(false);
                trail->Clear();
            }
            anim.Bool(A::kAttack, false);
            if (!o->isBlock) anim.Bool(A::kAimMove, true);
        } else if (timeEvadeCurrent <= 0.9f) {
            if (trail) trail->SetEnabled(false);
        } else if (timeEvadeCurrent <= 1.1f) {
            if (trail) {
                trail->SetEnabled(true);
                trail->emitting = true;
            }
        }
    }
    if (o->isDamaged) {
        const engine::Vector3 own = transform()->position();
        if (engine::GameObject* hitter = lastWhoHitMe.get()) {
            const engine::Vector3 d = (own - hitter->transform()->position()).normalized();
            MoveTowards(own + d, timeEvadeCurrent > 0.1f ? 0.05f : 0.13f);
        }
        if (engine::TrailRenderer* trail = swordTrail.get()) {
            trail->Clear();
            trail->SetEnabled(false);
        }
        if (!(saveDirectionAttack == engine::Vector3())) Face(saveDirectionAttack);
        timeEvadeCurrent -= dt;
        if (timeEvadeCurrent <= 0) {
            o->isDamaged = false;
            lastWhoHitMe = nullptr;
            timeEvadeCurrent = 0;
            anim.Bool(A::kTakeDamage, false);
            if (!o->isBlock) anim.Bool(A::kAimMove, true);
        }
    }
    const float rate = o->attack_speed_multiplier;
    switch (role) {
        case AIRole::Fighter: attackCooldown -= dt * rate; break;
        case AIRole::Support: attackCooldown -= dt / 3 * rate; break;
        case AIRole::SecondSupport: attackCooldown -= dt / 7 * rate; break;
        default: break;
    }
    if (!o->isDead && !o->isBlock) Strafe();
}

void Bandit::Stun() {
    Options* o = options.get();
    if (!(timerStunned > 0)) return;
    timerStunned -= engine::Time::deltaTime() * o->stun_resistance;
    const float t = timerStunned;
    const Anim anim{animator.get()};
    engine::GameObject* slide = orientation[1].get();
    if (t < 0.3f) {
        timerStunned = 0;
        o->isStun = false;
        Show(effectStun.get(), false);
        lockKick = false;
        anim.Bool(A::kStun, false);
        if (!o->isDead) anim.Bool(A::kAimMove, true);
    } else if (t < 3.6f) {
        anim.Bool(A::kTakeDamage, false);
        anim.Bool(A::kStun, true);
        Show(effectKick.get(), false);
        if (lockKick) {
            if (engine::ParticleSystem* stars = effectStun.get()) {
                Show(stars, true);
                stars->Play();
            }
            lockKick = false;
        }
    } else if (t < 3.75f) {
        if (!lockKick) {
            if (engine::ParticleSystem* kick = effectKick.get()) {
                Show(kick, true);
                kick->Play();
            }
            lockKick = true;
        }
        anim.Bool(A::kAttackFail, false);
        anim.Bool(A::kTakeDamage, true);
        if (slide) MoveTowards(slide->transform()->position(), 0.03f);
    } else if (t < 4.1f) {
        if (slide) MoveTowards(slide->transform()->position(), 0.01f);
    }
}

void Bandit::Strafe() {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) return;
    engine::Vector3 v = agent->steeringTarget() - transform()->position();
    v.y = std::fabs(v.y);
    v = v.normalized();
    const Anim anim{animator.get()};
    if (v.x == 0 && v.z == 0) {
        anim.Float(A::kHorizontal, 0);
        anim.Float(A::kVertical, 0);
        return;
    }
    const float angle = engine::Vector3::Angle(engine::Vector3(0, 0, 1), engine::Vector3(v.x, 0, v.z));
    const float heading = v.x > 0 ? angle : 360 - angle;
    float r = heading - eulers.y;
    if (r < 0) r += 360;
    r *= 3.14159265f / 180;
    anim.Float(A::kHorizontal, std::sin(r));
    anim.Float(A::kVertical, std::cos(r));
}

void Bandit::LateUpdate() {
    Options* o = options.get();
    if (!o || o->isStun || o->isDead || o->isAttack) return;
    engine::GameObject* opponent = atargetObj.get();
    if (!opponent) return;
    engine::Transform* parent = opponent->transform()->parent();
    LocalPlayerMovement* owner = parent ? parent->gameObject()->GetComponent<LocalPlayerMovement>() : nullptr;
    engine::GameObject* model = owner ? owner->skin.get() : nullptr;
    if (!model) return;
    const engine::Vector3 at = model->transform()->position();
    if (!(at == engine::Vector3())) Face(at);
}

void Bandit::CheckBlock() {
    Options* o = options.get();
    if (!o || o->isDead || !atargetObj.get() || takeDamagePerSecond <= 0 || blockCooldown > 0 || energy <= kBlockEnergy)
        return;
    const int r = engine::Random::Range(0, 100);
    if (r <= 90 - 9 * takeDamagePerSecond) return;
    energy -= kBlockCost;
    const Anim anim{animator.get()};
    anim.Bool(A::kBlock, true);
    anim.Bool(A::kAimMove, false);
    ResetPath();
    o->isBlock = true;
    lockMove = false;
    BattleManager* battle = BattleManager::instance.get();
    if (battle && battle->fighter.get() == gameObject()) battle->fighter = nullptr;
    role = AIRole::SecondSupport;
    blockCooldown = engine::Random::Range(7.0f, 9.0f) * o->attack_speed_multiplier;
    blockCount = engine::Random::Range(1, 3);
    takeDamagePerSecond = 0;
}

void Bandit::CheckRole() {
    BattleManager* battle = BattleManager::instance.get();
    if (!battle || Dead() || !atargetObj.get()) return;
    const size_t n = battle->aiList.size();
    engine::GameObject* self = gameObject();
    if (energy < kLowEnergy) {
        if (n == 1) {
            role = AIRole::Fighter;
            if (!battle->fighter.get()) battle->fighter = self;
        } else if (n == 2) {
            role = AIRole::Support;
            battle->fighter = self;
        } else if (n >= 3) {
            role = AIRole::SecondSupport;
            if (battle->fighter.get() == self) battle->fighter = nullptr;
            if (battle->support.get() == self) battle->support = nullptr;
        }
        return;
    }
    if (!battle->fighter.get())
        battle->fighter = self;
    else if (!battle->support.get())
        battle->support = self;
}

void Bandit::TakeDamage(float dmg, engine::GameObject*) {
    Options* o = options.get();
    if (!o) return;
    if (LocalPlayerCamera* camera = LocalPlayerCamera::instance.get()) camera->attackDrizz = 0.3f;
    // A corpse only loses limbs: it neither engages nor swings.
    if (o->isDead) {
        SeverFromCorpse();
        RecordBlow(dmg);
        return;
    }
    ResetPath();
    attackCooldown += 0.2f;
    LocalPlayerMovement* attacker = Player();
    const Anim anim{animator.get()};
    if (o->isBlock && !ShootStance()) {
        PlayEffect(&ManagerSound::blockAudioList, SoundChannel::kHits);
        blockCount -= 1;
        energy += 10;
        if (engine::ParticleSystem* spark = effectBlock.get()) {
            Show(spark, true);
            spark->Stop();
            spark->Play();
        }
        if (attacker) attacker->BlockFail();
        RecordBlow(dmg);
        return;
    }
    agroCurrentTime = agroTimer;
    takeDamagePerSecond += 1;
    CheckDistanceOnline();
    energy += 3;
    if (attacker) attacker->AttackPermanentEnd = true;

    StopTrail();
    health -= dmg;
    if (o->isStun) {
        if (health <= 0) Death();
        return;
    }
    if (health <= 0) {
        if (engine::GameObject* sword = attackCollider.get()) sword->SetActive(false);
        ReleaseBlock();
        Death();
    } else if (!ShootStance()) {
        anim.Bool(A::kTakeDamage, true);
        o->isDamaged = true;
        timeEvadeCurrent = timeEvade / 7;
        if (engine::GameObject* opponent = atargetObj.get()) saveDirectionAttack = opponent->transform()->position();
        anim.Float(A::kOtherStateNum, 3);
        if (engine::GameObject* marker = orientation[1].get()) saveOrientation = marker->transform()->position();
        ResetPath();
        lastWhoHitMe = PlayerModel();
        if (o->isAttack) {
            o->isAttack = false;
            attackCooldown = engine::Random::Range(0.2f, 0.3f);
            timeEvadeCurrent = timeEvade / 36;
            anim.Bool(A::kAttack, false);
            anim.Bool(A::kAimMove, true);
        }
    }
    RecordBlow(dmg);
}

void Bandit::TakeStun() {
    Options* o = options.get();
    if (!o) return;
    energy = 0;
    const Anim anim{animator.get()};
    anim.Bool(A::kAttackFail, true);
    anim.Bool(A::kAttack, false);
    o->isStun = true;
    timerStunned = 5;
    ResetPath();
    StopTrail();
}

void Bandit::Death() {
    Options* o = options.get();
    if (BattleManager* battle = BattleManager::instance.get()) {
        auto& list = battle->aiList;
        list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& entry) { return entry.get() == gameObject(); }),
                   list.end());
    }
    role = AIRole::Death;
    const Anim anim{animator.get()};
    anim.Float(A::kBaseSpeed, static_cast<float>(engine::Random::Range(0, 2)) * 0.5f);
    anim.Bool(A::kAimMove, false);
    anim.Bool(A::kBaseMove, false);
    anim.Bool(A::kAttack, false);
    anim.Bool(A::kTakeDamage, false);
    anim.Bool(A::kDeath, true);
    if (o) {
        o->isDead = true;
        o->isActive = false;
        if (engine::GameObject* marker = o->selectSprite.get()) marker->SetActive(false);
    }
    StartRoutine(SwapTag(0.5f));
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    PlayEffect(&ManagerSound::deathAudioList, SoundChannel::kDeaths);
    if (!ShootStance()) SeverLimb(engine::Random::Range(0, kLimbs));
    if (o) o->DropLoot();
    RecordDeath(o);
}

engine::Routine Bandit::SwapTag(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (engine::GameObject* bone = hips.get()) {
        if (auto* capsule = bone->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
        bone->tag = std::string(CombatTexts::kTagDeathEnemy);
    }
    gameObject()->tag = std::string(CombatTexts::kTagDeathEnemy);
}

void Bandit::SeverFromCorpse() {
    int drawn = engine::Random::Range(0, kLimbs);
    for (int i = 0; i < kLimbRedraws && Contains(droppedParts, drawn); ++i) drawn = engine::Random::Range(0, kLimbs);
    if (Contains(droppedParts, drawn)) return;
    SeverLimb(drawn);
}

void Bandit::SeverLimb(int drawn) {
    using F = ::FleshDrop;
    struct Limb {
        engine::Template F::*part;
        engine::Ref<engine::GameObject> F::*bone;
        int first, second;
    };
    static const Limb limbs[kLimbs] = {
        {&F::prefHead, &F::hipsHead, 0, 0},
        {&F::prefLeftArm, &F::hipsLeftArm, 1, 2},
        {&F::prefLeftForeArm, &F::hipsLeftForeArm, 1, 2},
        {&F::prefLeftLegDown, &F::hipsLeftLegDown, 4, 3},
        {&F::prefLeftLegUp, &F::hipsLeftLegUp, 4, 3},
        {&F::prefRightArm, &F::hispRightArm, 5, 6},
        {&F::prefRightForeArm, &F::hipsRightForeArm, 5, 6},
        {&F::prefRightLegDown, &F::hipsRightLegDown, 8, 7},
        {&F::prefRightLegUp, &F::hipsRightLegUp, 8, 7},
    };
    if (drawn < 0 || drawn >= kLimbs) return;
    const Limb& limb = limbs[drawn];
    droppedParts.push_back(limb.first);
    if (limb.second != limb.first) droppedParts.push_back(limb.second);
    if (F* look = DropComponent.get()) DropFlesh(look->*limb.part, (look->*limb.bone).get());
}

void Bandit::DropFlesh(const engine::Template& limb, engine::GameObject* bone) {
    if (!bone) return;
    engine::Transform* at = bone->transform();
    if (limb) {
        if (engine::GameObject* part = engine::Instantiate(limb, transform(), at->position(), at->rotation())) {
            const float a = engine::Random::Range(-2.0f, 2.0f);
            const float b = engine::Random::Range(0.0f, 0.5f);
            const float c = engine::Random::Range(-2.0f, 2.0f);
            if (auto* body = part->GetComponent<engine::Rigidbody>()) body->AddForce(a, b, c, engine::ForceMode::Impulse);
        }
    }
    if (BattleManager* battle = BattleManager::instance.get()) battle->SpamBlood(7, at);
    at->SetLocalScale(engine::Vector3(0, 0, 0));
}
