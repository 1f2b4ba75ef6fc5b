#pragma once

class Options;

// The records every combatant's death and blows leave, shared by the combatant base and by the
// creatures, which are not combatants themselves.
// A death: the player's own without options, otherwise the kill of that creature; sends the kill
// counter's analytics event at the counts worth reporting.
void RecordDeath(Options* options);
// The damage dealt and one attack, in the all-time and session counters.
void RecordBlow(float damage);
