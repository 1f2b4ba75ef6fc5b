'use strict';
// A small game server for the client's network tests and benchmarks, scripted by the test.
//
//   node server.js [--port N] [--ping-interval MS] [--ping-timeout MS] [--max-payload BYTES]
//                  [--batch-writes]
//
// --batch-writes hands each batch of frames to the kernel in one write. The benchmarks use it:
// otherwise a burst costs the server a write and a wake-up of the reader per frame, and the
// figure measures this single-threaded server instead of the client.
//
// Listens on 127.0.0.1 (port 0 picks a free one), WebSocket transport only, and prints
// {"port":N} once listening. Then it reads one JSON command a line on stdin and answers each,
// in order, with one JSON line on stdout. It exits when stdin closes.
//
// Commands ("cmd"):
//   answer   {event, reply, data}      on `event`, emit `reply` with `data` to the sender;
//            {event, reply, echo:true} ... with the data received;
//            {event, reply, burst:true} ... `count` times (count from the data), data {"i":"<n>"}
//   push     {event, data, count, ack, binary}  emit to every client; with count, `count` times
//            with "i" added; with ack, ask for an acknowledgement (recorded as type "ack");
//            with binary, attach a 3-byte buffer as "blob"
//   raw      {text}       send `text` as a bare WebSocket text frame to every client
//   rawBinary {bytes}     send a bare WebSocket binary frame of that size
//   wsPing                send a WebSocket ping frame; the pong is recorded as type "wsPong"
//   big      {bytes}      emit "big" whose "blob" holds that many bytes
//   silence               stop pinging the clients connected now (new ones are pinged)
//   kick                  disconnect every client from the namespace
//   refuse   {message}    refuse new connections with that message; accept undoes it
//   record   {on}         record received events or not (the benchmarks switch it off)
//   received              answer {"received":[...]}, everything recorded, in order
//   clear                 forget what was recorded
//   wait     {type, count, timeoutMs}  answer once `count` records of `type` ("connect",
//            "event", "disconnect", "ack") exist, with "ok" false on time-out
//   exit                  answer, then stop
//
// As a game server does, it relays every "chatMessage" to every client, the sender included.
const http = require('http');
const readline = require('readline');
const { Server } = require('socket.io');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? Number(process.argv[i + 1]) : fallback;
}

const port = option('--port', 0);
const batchWrites = process.argv.includes('--batch-writes');
const httpServer = http.createServer();
const io = new Server(httpServer, {
  transports: ['websocket'],
  serveClient: false,
  pingInterval: option('--ping-interval', 25000),
  pingTimeout: option('--ping-timeout', 20000),
  maxHttpBufferSize: option('--max-payload', 1e6),
});

let received = [];
let recording = true;
let refusal = null;
const rules = new Map();
let waiters = [];

function record(entry) {
  if (!recording) return;
  received.push(entry);
  waiters = waiters.filter((w) => !w.check());
}

function countOf(type) {
  return received.reduce((n, r) => n + (r.type === type ? 1 : 0), 0);
}

function applyRule(rule, socket, args) {
  if (rule.echo) {
    socket.emit(rule.reply, ...args);
  } else if (rule.burst) {
    const count = Number((args[0] && args[0].count) || 0);
    for (let i = 0; i < count; i++) socket.emit(rule.reply, { i: String(i) });
  } else {
    socket.emit(rule.reply, rule.data === undefined ? {} : rule.data);
  }
}

io.use((socket, next) => (refusal === null ? next() : next(new Error(refusal))));

function batchTransportWrites(socket) {
  const transport = socket.conn.transport;
  const send = transport.send.bind(transport);
  transport.send = (packets) => {
    const raw = transport.socket._socket;
    raw.cork();
    send(packets);
    raw.uncork();
  };
}

io.on('connection', (socket) => {
  if (batchWrites) batchTransportWrites(socket);
  rawSocket(socket).on('pong', () => record({ type: 'wsPong' }));
  record({ type: 'connect', id: socket.id });
  socket.onAny((event, ...args) => {
    record({ type: 'event', event, args });
    const rule = rules.get(event);
    if (rule) applyRule(rule, socket, args);
    if (event === 'chatMessage') io.emit('chatMessage', ...args);
  });
  socket.on('disconnect', (reason) => record({ type: 'disconnect', reason }));
});

function sockets() {
  return [...io.of('/').sockets.values()];
}

function rawSocket(socket) {
  return socket.conn.transport.socket;
}

function push(cmd) {
  for (const socket of sockets()) {
    const n = cmd.count === undefined ? 1 : cmd.count;
    for (let i = 0; i < n; i++) {
      let data = cmd.data === undefined ? {} : { ...cmd.data };
      if (cmd.count !== undefined) data.i = String(i);
      if (cmd.binary) data.blob = Buffer.from([1, 2, 3]);
      if (cmd.ack) {
        socket.timeout(5000).emit(cmd.event, data, (err, ...answer) => {
          record({ type: 'ack', event: cmd.event, error: err ? String(err) : null, args: answer });
        });
      } else {
        socket.emit(cmd.event, data);
      }
    }
  }
}

function silence(socket) {
  const conn = socket.conn;
  conn.schedulePing = () => {};
  clearTimeout(conn.pingIntervalTimer);
  clearTimeout(conn.pingTimeoutTimer);
  conn.pingIntervalTimer = null;
  conn.pingTimeoutTimer = null;
}

function wait(cmd) {
  return new Promise((resolve) => {
    const waiter = {
      check() {
        if (countOf(cmd.type) < cmd.count) return false;
        clearTimeout(waiter.timer);
        resolve({ ok: true, received });
        return true;
      },
    };
    if (waiter.check()) return;
    waiter.timer = setTimeout(() => {
      waiters = waiters.filter((w) => w !== waiter);
      resolve({ ok: false, received });
    }, cmd.timeoutMs === undefined ? 5000 : cmd.timeoutMs);
    waiters.push(waiter);
  });
}

async function handle(cmd) {
  switch (cmd.cmd) {
    case 'answer':
      rules.set(cmd.event, cmd);
      return { ok: true };
    case 'push':
      push(cmd);
      return { ok: true };
    case 'raw':
      for (const s of sockets()) rawSocket(s).send(cmd.text);
      return { ok: true };
    case 'rawBinary':
      for (const s of sockets()) rawSocket(s).send(Buffer.alloc(cmd.bytes, 7), { binary: true });
      return { ok: true };
    case 'wsPing':
      for (const s of sockets()) rawSocket(s).ping();
      return { ok: true };
    case 'big':
      for (const s of sockets()) s.emit('big', { blob: 'x'.repeat(cmd.bytes) });
      return { ok: true };
    case 'silence':
      sockets().forEach(silence);
      return { ok: true };
    case 'kick':
      sockets().forEach((s) => s.disconnect());
      return { ok: true };
    case 'refuse':
      refusal = cmd.message || 'refused';
      return { ok: true };
    case 'accept':
      refusal = null;
      return { ok: true };
    case 'record':
      recording = Boolean(cmd.on);
      return { ok: true };
    case 'received':
      return { ok: true, received };
    case 'clear':
      received = [];
      return { ok: true };
    case 'wait':
      return wait(cmd);
    case 'exit':
      return { ok: true, exit: true };
    default:
      return { ok: false, error: `unknown command ${cmd.cmd}` };
  }
}

function stop() {
  io.close();
  process.exit(0);
}

httpServer.listen(port, '127.0.0.1', async () => {
  process.stdout.write(JSON.stringify({ port: httpServer.address().port }) + '\n');
  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    if (!line.trim()) continue;
    let reply;
    try {
      reply = await handle(JSON.parse(line));
    } catch (e) {
      reply = { ok: false, error: String(e) };
    }
    process.stdout.write(JSON.stringify(reply) + '\n');
    if (reply.exit) stop();
  }
  stop();
});
