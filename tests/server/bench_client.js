'use strict';
// The npm socket.io-client measured the same way as our client, for the side-by-side figures of
// bench/engine_net_socketio.cpp (which starts it against its own server.js).
//
//   node bench_client.js --port N [--events N] [--bursts N] [--rounds N]
//
// Prints one JSON line: {"eventsPerSecond", "p50Us", "p99Us"}.
//
//   node bench_client.js --port N [--events N] --serve
//
// Stays connected for a benchmark that takes turns with it: prints {"port":N} once connected and
// warmed up, then answers each command line {"bursts":K} with {"eventsPerSecond"} over K bursts;
// exits when stdin closes.
const readline = require('readline');
const { io } = require('socket.io-client');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? Number(process.argv[i + 1]) : fallback;
}

const port = option('--port', 0);
const events = option('--events', 10000);
const bursts = option('--bursts', 5);
const rounds = option('--rounds', 5000);
const serve = process.argv.includes('--serve');

function burst(socket) {
  return new Promise((resolve) => {
    let got = 0;
    const onTick = () => {
      if (++got === events) {
        socket.off('tick', onTick);
        resolve();
      }
    };
    socket.on('tick', onTick);
    socket.emit('burst', { count: String(events) });
  });
}

function roundTrip(socket, i) {
  return new Promise((resolve) => {
    socket.once('echo', resolve);
    socket.emit('echo', { seq: String(i) });
  });
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

async function eventsPerSecond(socket, count) {
  const start = process.hrtime.bigint();
  for (let b = 0; b < count; b++) await burst(socket);
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  return (events * count) / seconds;
}

async function measure(socket) {
  await burst(socket); // warm-up
  const perSecond = await eventsPerSecond(socket, bursts);

  for (let i = 0; i < 200; i++) await roundTrip(socket, i); // warm-up
  const latencies = [];
  for (let i = 0; i < rounds; i++) {
    const t = process.hrtime.bigint();
    await roundTrip(socket, i);
    latencies.push(Number(process.hrtime.bigint() - t) / 1000);
  }
  latencies.sort((a, b) => a - b);
  return {
    eventsPerSecond: perSecond,
    p50Us: percentile(latencies, 50),
    p99Us: percentile(latencies, 99),
  };
}

async function serveTurns(socket) {
  for (let i = 0; i < 3; i++) await burst(socket); // warm-up
  process.stdout.write(JSON.stringify({ port }) + '\n');
  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    if (!line.trim()) continue;
    const count = Number(JSON.parse(line).bursts) || 1;
    process.stdout.write(JSON.stringify({ eventsPerSecond: await eventsPerSecond(socket, count) }) + '\n');
  }
  socket.close();
  process.exit(0);
}

const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], reconnection: false });
socket.once('connect', async () => {
  if (serve) return serveTurns(socket);
  const figures = await measure(socket);
  process.stdout.write(JSON.stringify(figures) + '\n');
  socket.close();
  process.exit(0);
});
socket.on('connect_error', (e) => {
  process.stderr.write(`bench_client: ${e.message}\n`);
  process.exit(1);
});
